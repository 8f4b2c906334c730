#pragma once

#include <QStyledItemDelegate>

namespace Tesselkit {

class CAbstractItemView;

/// Draws and edits cells by the roles of `CItemDataRole`, and reports edits through its view.
class CTableDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    /// The view owns the delegate.
    explicit CTableDelegate(CAbstractItemView* view);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    void WriteChoice(const QModelIndex& index, int position) const;

    CAbstractItemView* m_pView;
};

} // namespace Tesselkit
