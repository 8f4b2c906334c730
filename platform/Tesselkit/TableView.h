#pragma once

#include "Tesselkit/AbstractItemView.h"

namespace Tesselkit {

/// A flat table over any model. One click opens the editor of an editable cell.
class CTableView : public CAbstractItemView
{
    Q_OBJECT

public:
    explicit CTableView(QWidget* parent = nullptr);

    /// Whether lines part the columns; they do at first.
    void ShowColumnLine(bool show);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;

private:
    void OpenEditor(const QModelIndex& index);

    bool m_bColumnLines = true;
};

} // namespace Tesselkit
