/*
 * Fixes the columns of the tag editor and hands its requests to the controller, whose signals then
 * change the rows.
 */
#include "OvraPlayWindow/ui/Tag/EditTagFileModel.h"

#include "OvraPlayWindow/controller/Search/SearchLabelFileController.h"

namespace OvraPlayWindow {

// No column here shows a size, so there is no size controller.
CEditTagFileModel::CEditTagFileModel(CSearchLabelFileController* pLabelController, QObject* pParent)
    : CBaseTagFileModel(
        {ColumnIndex, ColumnTagName, ColumnTime, ColumnEdit, ColumnDelete, ColumnLocating},
        pLabelController, nullptr, pParent)
{}

// Also false when the controller is null or gone.
bool CEditTagFileModel::DeleteLabelFile(uint uRow)
{
    return GetLabelController() && GetLabelController()->DeleteLabelFile(uRow);
}

bool CEditTagFileModel::ModifyLabelName(uint uRow, const std::string& strName)
{
    return GetLabelController() && GetLabelController()->ModifyLabelName(uRow, strName);
}

} // namespace OvraPlayWindow
