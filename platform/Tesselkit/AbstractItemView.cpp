#include "Tesselkit/AbstractItemView.h"

#include "Tesselkit/HeaderView.h"
#include "Tesselkit/TableDelegate.h"

#include <QMouseEvent>

namespace Tesselkit {

CAbstractItemView::CAbstractItemView(QWidget* parent) : QTreeView(parent)
{
    setHeader(new CHeaderView(this));
    setItemDelegate(new CTableDelegate(this));
    connect(this, &QAbstractItemView::clicked, this, &CAbstractItemView::OnClicked);
}

void CAbstractItemView::setModel(QAbstractItemModel* model)
{
    QTreeView::setModel(model);
    if (!model)
        return;
    // The current row can go with its parent, and then no change of it is reported.
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            &CAbstractItemView::SignalLocationChanged, Qt::UniqueConnection);
    for (int column = 0; column < model->columnCount(); ++column) {
        const QVariant width = model->headerData(column, Qt::Horizontal, ColumnWidthRole);
        if (width.isValid())
            setColumnWidth(column, width.toInt());
    }
}

void CAbstractItemView::reset()
{
    QTreeView::reset();
    emit SignalLocationChanged();
}

void CAbstractItemView::SetColumnResizeToContents(int column)
{
    // The header forgets the mode of a single section with its model, and there may be none yet.
    const auto apply = [this, column] {
        if (column < header()->count())
            header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    };
    apply();
    connect(header(), &QHeaderView::sectionCountChanged, this, apply);
}

void CAbstractItemView::CommitEditor()
{
    QWidget* editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr;
    if (!editor)
        return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

std::optional<CItemDataRole> CAbstractItemView::GetClickRole(const QModelIndex& index) const
{
    return index.data(ButtonPixmapRole).isValid() ? ButtonPixmapRole : CellRole;
}

void CAbstractItemView::mousePressEvent(QMouseEvent* event)
{
    m_bSecondClickOnButton = false;
    QTreeView::mousePressEvent(event);
}

void CAbstractItemView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The first click may have removed its row, and the second would hit the row that moved up.
    m_bSecondClickOnButton = GetClickRole(indexAt(event->pos())).value_or(CellRole) != CellRole;
    if (!m_bSecondClickOnButton)
        QTreeView::mouseDoubleClickEvent(event);
}

void CAbstractItemView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    emit SignalLocationChanged();
}

void CAbstractItemView::selectionChanged(const QItemSelection& selected,
                                         const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    emit SignalLocationChanged();
}

void CAbstractItemView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                    const QVector<int>& roles)
{
    QTreeView::dataChanged(topLeft, bottomRight, roles);
    emit SignalLocationChanged();
}

void CAbstractItemView::OnClicked(const QModelIndex& index)
{
    const std::optional<CItemDataRole> role = GetClickRole(index);
    if (!role || m_bSecondClickOnButton)
        return;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    // A copy, since `index` may follow a persistent index whose row a receiver removes.
    emit SignalClicked(QModelIndex(index), *role);
}

} // namespace Tesselkit
