#include "OvraPlayWindow/ui/Dialog/CombinationModelWithClearItem.h"

#include <QStandardItemModel>

namespace {
constexpr int MarkRole = Qt::UserRole + 1;
constexpr char ClearMark[] = "Clear";
} // namespace

CCombinationModelWithClearItem::CCombinationModelWithClearItem(QObject* pParent)
    : CCombination_Model(pParent)
{
    auto* pItem = new QStandardItem(tr("Clear"));
    pItem->setEditable(false);
    pItem->setData(ClearMark, MarkRole);
    auto* pModel = new QStandardItemModel(this);
    pModel->appendRow(pItem);
    SetColumnCount(1);
    AddModel(pModel);
}

bool CCombinationModelWithClearItem::IsClearItem(const QModelIndex& miIndex)
{
    return miIndex.data(MarkRole).toString() == ClearMark;
}
