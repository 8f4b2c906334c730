/*
 * Fills the table from a tag search and follows it by its signals. A new or cleared search empties
 * the table, a completed one loads it, and the signals for a single tag address its row by index.
 * That works while row and tag indices agree, so rows must not be added, removed or moved from
 * elsewhere. A row's contents are made when it is inserted: the size of the tag's span is asked of
 * the second controller then and is not refreshed later.
 */
#include "OvraPlayWindow/ui/Tag/BaseTagFileModel.h"

#include "OvraPlayWindow/controller/Search/SearchLabelFileController.h"
#include "OvraPlayWindow/ui/Tag/TagTime.h"
#include "Replora/PlaybackFile.h"
#include "Tesselkit/ItemDataRole.h"
#include "Tesselkit/StandardItem.h"
#include "Tesselkit/Text.h"
#include "Tesselkit/Utility.h"

#include <QPixmap>

namespace OvraPlayWindow {

namespace {

constexpr char EditPicture[] = ":/OvraClient/Toolbar/Images/Public/Control/Toolbar/Edit.png";
constexpr char DeletePicture[] = ":/OvraClient/Toolbar/Images/Public/Control/Toolbar/Delete.png";
constexpr char LocatePicture[] = ":/OvraClient/Toolbar/Images/Public/Control/Toolbar/Switch.png";

// The caller owns the new item until it puts it into a model. A key without a case gives an empty
// item, so a row still has one item for each column.
QStandardItem* MakeItem(uint uKey, int iRow, const Replora::CPlaybackFile& tag, quint64 uSize)
{
    auto* pItem = new Tesselkit::CStandardItem;
    switch (uKey) {
    case ColumnCheckIndex:
        pItem->setCheckable(true);
        pItem->setData(uSize, FileSizeRole);
        [[fallthrough]];
    case ColumnIndex:
        // Right for this row at once; the rows below an insertion wait for the queued pass.
        pItem->setText(QString::number(iRow + 1));
        break;
    case ColumnTagName:
        pItem->setText(Tesselkit::ConvertToUnicode(tag.GetFileName()));
        break;
    case ColumnTime:
        pItem->setText(TagTime::ToText(tag.GetFileBegTime()));
        break;
    case ColumnSize:
        pItem->setText(Tesselkit::GetFileSize(uSize));
        break;
    case ColumnStatus:
        pItem->setText(CBaseTagFileModel::tr("Wait"));
        break;
    case ColumnEdit:
        pItem->setData(QPixmap(EditPicture), Tesselkit::ButtonPixmapRole);
        break;
    case ColumnDelete:
        pItem->setData(QPixmap(DeletePicture), Tesselkit::ButtonPixmapRole);
        break;
    case ColumnLocating:
        pItem->setData(QPixmap(LocatePicture), Tesselkit::ButtonPixmapRole);
        // Stored as a 64-bit number, which the dialog reads back with toLongLong().
        pItem->setData(qint64(tag.GetStartTime()), FileStartTimeRole);
        break;
    default:
        break;
    }
    return pItem;
}

std::vector<Replora::CPlaybackFile*> TagsOf(CSearchLabelFileController& controller)
{
    std::vector<Replora::CPlaybackFile*> vcTags;
    controller.GetFiles(vcTags);
    return vcTags;
}

} // namespace

CBaseTagFileModel::CBaseTagFileModel(const QList<FileModelColumn>& listColumns,
                                     CSearchLabelFileController* pLabelController,
                                     CAbstractSearchFileController* pSizeController,
                                     QObject* pParent)
    : CBaseFileModel(listColumns, pParent),
      m_pLabelController(pLabelController),
      m_pSizeController(pSizeController)
{
    if (!pLabelController)
        return;
    using Labels = CSearchLabelFileController;
    using Model = CBaseTagFileModel;
    connect(pLabelController, &Labels::SignalSearchFileStart, this, &Model::OnRemoveAllRows);
    connect(pLabelController, &Labels::SignalClearSearch, this, &Model::OnRemoveAllRows);
    connect(pLabelController, &Labels::SignalSearchFileComplete, this, &Model::OnReLoadFileModel);
    connect(pLabelController, &Labels::SignalInsertLabelFile, this, &Model::OnInsertLabelFile);
    connect(pLabelController, &Labels::SignalDeleteLabelFile, this, &Model::OnDeleteLabelFile);
    connect(pLabelController, &Labels::SignalModifyLabelName, this, &Model::OnModifyLabelName);
    // The controller may have finished a search before this model was connected, and its tags are
    // then fetched here.
    OnReLoadFileModel();
}

CSearchLabelFileController* CBaseTagFileModel::GetLabelController() const
{
    return m_pLabelController;
}

void CBaseTagFileModel::OnInsertLabelFile(uint uIndex)
{
    if (!m_pLabelController)
        return;
    const std::vector<Replora::CPlaybackFile*> vcTags = TagsOf(*m_pLabelController);
    // The index counts in the controller's list as it is now, so the tag must be in that list
    // before the signal comes. With 3 tags, index 2 inserts a row and index 3 loads everything.
    if (uIndex < vcTags.size())
        InsertTagRow(int(uIndex), *vcTags[uIndex]);
    else
        OnReLoadFileModel();
}

void CBaseTagFileModel::OnDeleteLabelFile(uint uIndex)
{
    removeRow(int(uIndex));
}

void CBaseTagFileModel::OnModifyLabelName(uint uIndex, const std::string& strName)
{
    // A model without a name column gets -1 here, hence an invalid index, and setData() changes
    // nothing.
    setData(index(int(uIndex), GetColumnByKey(ColumnTagName)),
            Tesselkit::ConvertToUnicode(strName));
}

void CBaseTagFileModel::OnReLoadFileModel()
{
    if (!m_pLabelController)
        return;
    // Without this the tags would be listed twice.
    OnRemoveAllRows();
    for (const Replora::CPlaybackFile* pTag : TagsOf(*m_pLabelController))
        InsertTagRow(rowCount(), *pTag);
}

void CBaseTagFileModel::InsertTagRow(int iRow, const Replora::CPlaybackFile& tag)
{
    const quint64 uSize =
        m_pSizeController
            ? m_pSizeController->CalculateTotalSizeByTime(tag.GetStartTime(), tag.GetEndTime())
            : 0;
    QList<QStandardItem*> listItems;
    // Made in column order, as insertRow() puts the n-th item into column n and takes ownership of
    // them all.
    for (int iColumn = 0; iColumn < columnCount(); ++iColumn)
        listItems.append(MakeItem(GetColumnKey(iColumn), iRow, tag, uSize));
    insertRow(iRow, listItems);
}

} // namespace OvraPlayWindow
