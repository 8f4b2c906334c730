/*
 * Builds a table whose columns come from a list of keys, and numbers its first column from 1. Each
 * header carries its column's key, so callers look a column up by key and need not know where it
 * stands. Inserting or removing rows posts one numbering pass to the event loop, which goes over
 * the whole table. Until that pass has run, the numbers shown may be out of date.
 */
#include "OvraPlayWindow/ui/Tag/BaseFileModel.h"

#include "Tesselkit/ItemDataRole.h"

#include <map>
#include <utility>

namespace OvraPlayWindow {

CBaseFileModel::CBaseFileModel(const QList<FileModelColumn>& listColumns, QObject* pParent)
    : CStandardItemModel(pParent)
{
    InitColumns(listColumns);
    for (const auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(this, signal, this, &CBaseFileModel::QueueUpdateIndex);
}

void CBaseFileModel::InitColumns(const QList<FileModelColumn>& listColumns)
{
    struct Header
    {
        const char* pText;
        int iWidth;
    };
    static const std::map<FileModelColumn, Header> headers = {
        {ColumnCheckIndex, {QT_TR_NOOP("Index"), 60}},
        {ColumnIndex, {QT_TR_NOOP("Index"), 60}},
        {ColumnCamera, {QT_TR_NOOP("Camera"), 160}},
        {ColumnTagName, {QT_TR_NOOP("Tag Name"), 160}},
        {ColumnTime, {QT_TR_NOOP("Time"), 160}},
        {ColumnStartTime, {QT_TR_NOOP("Start Time"), 160}},
        {ColumnEndTime, {QT_TR_NOOP("End Time"), 160}},
        {ColumnSize, {QT_TR_NOOP("Size"), 80}},
        {ColumnStatus, {QT_TR_NOOP("Status"), 120}},
        {ColumnEdit, {QT_TR_NOOP("Edit"), 60}},
        {ColumnDelete, {QT_TR_NOOP("Delete"), 60}},
        {ColumnLocating, {QT_TR_NOOP("Locating"), 60}},
    };

    // The columns must exist before their headers are set, since a QStandardItemModel refuses
    // header data for a section that it does not have.
    insertColumns(0, listColumns.size());
    for (int iColumn = 0; iColumn < listColumns.size(); ++iColumn) {
        const auto set = [&](int iRole, const QVariant& value) {
            setHeaderData(iColumn, Qt::Horizontal, value, iRole);
        };
        const FileModelColumn enumKey = listColumns[iColumn];
        set(Tesselkit::ColumnKeyRole, uint(enumKey));
        set(Qt::TextAlignmentRole, int(Qt::AlignLeft | Qt::AlignVCenter));

        const auto itHeader = headers.find(enumKey);
        // A key without an entry leaves a column that has its key and alignment but no title or
        // width from here.
        if (itHeader == headers.end())
            continue;
        set(Qt::EditRole, tr(itHeader->second.pText));
        if (enumKey == ColumnCheckIndex) {
            set(Qt::CheckStateRole, int(Qt::Unchecked));
            set(Tesselkit::HeaderCheckBoxRole, true);
        }
        set(Tesselkit::ColumnWidthRole, itHeader->second.iWidth);
    }
}

uint CBaseFileModel::GetColumnKey(int iColumn) const
{
    // A column that does not exist gives 0. The keys start at 1, so 0 matches none of them.
    return headerData(iColumn, Qt::Horizontal, Tesselkit::ColumnKeyRole).toUInt();
}

int CBaseFileModel::GetColumnByKey(uint uKey) const
{
    for (int iColumn = 0; iColumn < columnCount(); ++iColumn) {
        if (GetColumnKey(iColumn) == uKey)
            return iColumn;
    }
    return -1;
}

QModelIndex CBaseFileModel::GetFirstCheckedIndex() const
{
    const int iColumn = GetColumnByKey(ColumnCheckIndex);
    // Without a check column iColumn is -1, so the indices are invalid, their data reads as false
    // and the loop finds nothing.
    for (int iRow = 0; iRow < rowCount(); ++iRow) {
        if (index(iRow, iColumn).data(Qt::CheckStateRole).toBool())
            return index(iRow, iColumn);
    }
    return {};
}

void CBaseFileModel::SetCheckable(bool bCheckable)
{
    const int iColumn = GetColumnByKey(ColumnCheckIndex);
    if (iColumn < 0)
        return;
    setHeaderData(iColumn, Qt::Horizontal, bCheckable, Tesselkit::HeaderCheckBoxRole);
    for (int iRow = 0; iRow < rowCount(); ++iRow) {
        if (QStandardItem* pItem = item(iRow, iColumn))
            pItem->setCheckable(bCheckable);
    }
}

void CBaseFileModel::QueueUpdateIndex()
{
    // One pass serves all the rows of a load.
    if (!std::exchange(m_bUpdateQueued, true))
        QMetaObject::invokeMethod(this, &CBaseFileModel::OnUpdateIndex, Qt::QueuedConnection);
}

void CBaseFileModel::OnUpdateIndex()
{
    // Cleared before the numbering, so that a row change from here on posts a pass of its own.
    m_bUpdateQueued = false;
    for (int iRow = 0; iRow < rowCount(); ++iRow) {
        setData(index(iRow, 0), QString::number(iRow + 1));
        // The sort key is a number, because as text "10" would come before "2".
        setData(index(iRow, 0), iRow + 1, Tesselkit::SortKeyRole);
    }
}

} // namespace OvraPlayWindow
