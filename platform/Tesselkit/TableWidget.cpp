#include "Tesselkit/TableWidget.h"

#include <QStandardItemModel>

namespace Tesselkit {

CTableWidget::CTableWidget(QWidget* parent)
    : CTableView(parent), m_pModel(new QStandardItemModel(0, 1, this))
{
    setEditTriggers(NoEditTriggers);
    setVerticalScrollMode(ScrollPerPixel);
    setModel(m_pModel);
}

void CTableWidget::SetColumnCount(int count)
{
    m_pModel->setColumnCount(count);
}

void CTableWidget::SetHeaderLabels(const QStringList& labels)
{
    m_pModel->setHorizontalHeaderLabels(labels);
}

int CTableWidget::GetRowCount() const
{
    return m_pModel->rowCount();
}

void CTableWidget::InsertRows(int row, int count)
{
    m_pModel->insertRows(row, count);
}

int CTableWidget::AppendRow()
{
    const int row = GetRowCount();
    InsertRows(row, 1);
    return row;
}

void CTableWidget::RemoveItem(int row)
{
    m_pModel->removeRow(row);
}

void CTableWidget::Clear()
{
    m_pModel->setRowCount(0);
}

QModelIndex CTableWidget::GetIndex(int row, int column) const
{
    return m_pModel->index(row, column);
}

void CTableWidget::SetText(int row, int column, const QString& text)
{
    m_pModel->setData(GetIndex(row, column), text);
}

void CTableWidget::SetIcon(int row, int column, const QIcon& icon)
{
    m_pModel->setData(GetIndex(row, column), icon, Qt::DecorationRole);
}

void CTableWidget::SetUserData(int row, const QVariant& value)
{
    m_pModel->setData(GetIndex(row), value, Qt::UserRole);
}

void CTableWidget::SetItemWidget(int row, int column, QWidget* widget)
{
    setIndexWidget(GetIndex(row, column), widget);
    scheduleDelayedItemsLayout();
}

std::optional<CItemDataRole> CTableWidget::GetClickRole(const QModelIndex& index) const
{
    if (index.column() == 0 && index.data(Qt::DecorationRole).isValid())
        return CellIconRole;
    return std::nullopt;
}

} // namespace Tesselkit
