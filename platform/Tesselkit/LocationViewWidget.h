#pragma once

#include "Tesselkit/Label.h"

#include <QPointer>

namespace Tesselkit {

class CAbstractItemView;

/// Shows the way from the top of a tree to its current row, while that is selected: a view whose
/// selection was cleared shows no way.
class CLocationViewWidget : public CLabel
{
    Q_OBJECT

public:
    explicit CLocationViewWidget(QWidget* parent = nullptr);

    /// The view may get its model later, or another one.
    void SetView(CAbstractItemView* view);

    QSize sizeHint() const override { return minimumSizeHint(); }
    QSize minimumSizeHint() const override { return {0, CLabel::minimumSizeHint().height()}; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateLocation();

    QPointer<CAbstractItemView> m_pView;
};

} // namespace Tesselkit
