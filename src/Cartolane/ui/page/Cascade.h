#pragma once

#include <QPointF>
#include <QSize>

namespace Cartolane {

/// The positions, in picture pixels, of elements that are added together: a slanting column from
/// the first quarter of the view, and a new one further left whenever one is full.
class CCascade
{
public:
    /// `ptMap` is where the picture's corner lies in the view.
    CCascade(const QSize& sizeView, const QPointF& ptMap, double dZoom);

    QPoint GetPosition() const { return m_pt; }
    void Advance();

private:
    void StartColumn(int iOffset);

    QSize m_sizeView;
    QPointF m_ptQuarter;
    int m_iColumn = 1;
    QPoint m_pt;
};

} // namespace Cartolane
