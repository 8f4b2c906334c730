#include "Cartolane/ui/page/ElectronicMap.h"

#include "Cartolane/data/EmapMgrInterface.h"
#include "Cartolane/ui/canvas/EMapAddMap.h"
#include "Cartolane/ui/canvas/MapPicture.h"
#include "Cartolane/ui/page/tree/EmapMgrModel.h"
#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientController.h"
#include "Tesselkit/ScopedDialog.h"
#include "Tesselkit/Text.h"
#include "Tesselkit/WarningDlg.h"
#include "ui_ElectronicMap.h"

using ovraclient::LogType;
using Strativa::ClientController;
using Strativa::InformationMgr;
using Tesselkit::ConvertFromUnicode;
using Tesselkit::ConvertToUnicode;
using Tesselkit::CWarningDlg;

namespace Cartolane {

void CElectronicMap::OnBtnAddMapClicked()
{
    if (!CheckEditRight() || !m_miCurrent.isValid())
        return;
    const ID idGroup = m_miCurrent.data(Strativa::AreaIDRole).toUInt();
    const std::string strGroupName = GetCurrentGroupName();
    const Tesselkit::CScopedDialog dialog(new CEMapAddMap(this));
    if (!dialog.Run())
        return;

    // An import may have given the group its map while the dialog was open, and a group has one.
    int nNewEmapID = NoID;
    if (CEmapMgrInterface::AddEmap(m_pEmapMgrModel->FindAreaByAreaID(idGroup), dialog->GetMapName(),
                                   dialog->GetFilePath(), &nNewEmapID)
        && nNewEmapID != NoID) {
        m_nAwaitedEmapID = nNewEmapID;
        ClientController()->WriteEmapManageLog(LogType::MapAdded, strGroupName,
                                               ConvertFromUnicode(dialog->GetMapName()));
    } else {
        InformationMgr()->ShowInfoAtRightBottomANDAddEvent(tr("Create emap failed."), this);
    }
    RemoveMapPictureIfUnused(dialog->GetFilePath());
}

void CElectronicMap::OnEmapArrived(const QModelIndex& miGroup)
{
    if (m_nAwaitedEmapID != NoID && m_pEmapMgrModel->GetGroupEmapID(miGroup) == m_nAwaitedEmapID) {
        m_nAwaitedEmapID = NoID;
        SetTreeCursor(miGroup);
        ShowGroup(miGroup, true);
        m_ui->m_pGroupsTree->expand(miGroup);
    } else if (miGroup == m_miCurrent) {
        // An import filled the group on show. It is shown in the page's mode, and only edit mode
        // stores anything: the unlocked scale, as for any map that is opened for editing.
        if (m_bEditMode)
            ShowGroup(miGroup, true);
        else
            LoadCurrentEmap();
    }
}

void CElectronicMap::OnBtnModifyMapClicked()
{
    EmapBriefInfo info;
    if (!CheckEditRight() || !CEmapMgrInterface::GetEmapInfo(m_nCurrentEmapID, &info))
        return;
    const CMapEdit edit = BeginEdit();
    const Tesselkit::CScopedDialog dialog(new CEMapAddMap(this));
    dialog->SetMapName(ConvertToUnicode(info.Name));
    dialog->SetFilePath(ConvertToUnicode(info.MapFilePath));
    if (!dialog.Run())
        return;

    ModifyMap(edit, dialog->GetMapName(), dialog->GetFilePath());
    RemoveMapPictureIfUnused(dialog->GetFilePath());
}

void CElectronicMap::ModifyMap(const CMapEdit& edit, const QString& strName, const QString& strPath)
{
    EmapBriefInfo stored;
    if (!edit.IsMapAlive() || !CEmapMgrInterface::GetEmapInfo(edit.GetEmapID(), &stored))
        return;

    std::optional<std::string> loggedName;
    bool bNameRefused = false;
    if (strName != ConvertToUnicode(stored.Name)) {
        if (CEmapMgrInterface::ModifyEmapName(edit.GetEmapID(), strName))
            loggedName = ConvertFromUnicode(strName);
        else
            bNameRefused = true;
    }
    bool bPathRefused = false;
    if (const QString strOldPath = ConvertToUnicode(stored.MapFilePath); strPath != strOldPath) {
        if (CEmapMgrInterface::ModifyEmapPath(edit.GetEmapID(), strPath)) {
            loggedName = loggedName.value_or(stored.Name);
            RemoveMapPictureIfUnused(strOldPath);
        } else {
            bPathRefused = true;
        }
    }
    // The dialog stores a fresh copy of the picture with every change, so a refused rename would
    // also tell of a picture that the operator has not changed.
    if (bNameRefused)
        InformationMgr()->ShowInfoAtRightBottomANDAddEvent(tr("Modify emap name failed."), this);
    else if (bPathRefused)
        InformationMgr()->ShowInfoAtRightBottomANDAddEvent(tr("Modify emap path failed."), this);
    if (loggedName)
        ClientController()->WriteEmapManageLog(LogType::MapModified, edit.GetGroupName(),
                                               *loggedName);
}

void CElectronicMap::OnBtnRemoveMapClicked()
{
    if (!CheckEditRight() || !m_miCurrent.isValid())
        return;
    const CMapEdit edit = BeginEdit();
    const int iAnswer = CWarningDlg::CheckMessageInfo(
        tr("Warning"),
        tr("It will delete the hotspots and hotregions on this map.Are you sure you want to delete "
           "this map?"),
        this);
    EmapBriefInfo info;
    if (iAnswer != CWarningDlg::Confirmed || !edit.IsMapAlive()
        || !CEmapMgrInterface::GetEmapInfo(edit.GetEmapID(), &info))
        return;

    if (!CEmapMgrInterface::DeleteEmap(edit.GetEmapID())) {
        InformationMgr()->ShowInfoAtRightBottomANDAddEvent(tr("Delete emap failed."), this);
        return;
    }
    ClientController()->WriteEmapManageLog(LogType::MapDeleted, edit.GetGroupName(), info.Name);
    RemoveMapPictureIfUnused(ConvertToUnicode(info.MapFilePath));
}

std::string CElectronicMap::GetEmapNameByID(int nEmapID) const
{
    if (!m_pEmapMgrModel)
        return {};
    return ConvertFromUnicode(m_pEmapMgrModel->FindEmapIndex(nEmapID).data().toString());
}

std::string CElectronicMap::GetCurrentGroupName() const
{
    return ConvertFromUnicode(m_miCurrent.data().toString());
}

} // namespace Cartolane
