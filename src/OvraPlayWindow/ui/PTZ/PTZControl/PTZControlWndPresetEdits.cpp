// Setting, adding and removing presets.

#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControlWnd.h"

#include "Fundix/Error.h"
#include "Fundix/StringUtil.h"
#include "OvraPlayWindow/ui/PTZ/PTZControl/InputPresetInfoDlg.h"
#include "Strativa/InformationMgr.h"
#include "Tesselkit/ScopedDialog.h"
#include "Tesselkit/Text.h"
#include "Tesselkit/ToolTip.h"
#include "ui_PTZControl.h"

using namespace Sarnic;

namespace {

// The limit counts bytes of the converted text, not characters, so a name in a script that takes
// several bytes a character keeps fewer of them.
std::string CutToNameField(const QString& strName)
{
    return Fundix::StringUtil::CutUtf8(Tesselkit::ConvertFromUnicode(strName),
                                       SARNIC_PRESET_NAME::NameSize);
}

// Value initialisation zeroes the record and copy() adds no terminator. A shorter name is thus
// followed by zeros, while one that fills szName has no zero after it and must be read with a
// length limit, as GetKnownPresetName does.
SARNIC_PRESET_NAME MakeNameRecord(int iPreset, const QString& strName)
{
    SARNIC_PRESET_NAME struRecord{};
    struRecord.uSize = sizeof struRecord;
    struRecord.uPresetNo = static_cast<std::uint16_t>(iPreset);
    CutToNameField(strName).copy(struRecord.szName, sizeof struRecord.szName);
    return struRecord;
}

} // namespace

// A fish-eye camera needs no chosen row here, because the dialog itself supplies the preset
// number. Otherwise the chosen row names the preset: row 4 stands for preset 5.
void CPTZControlWnd::OnClickBtnPresetEdit()
{
    const int iRow = m_pUi->m_pTreeViewPreset->currentIndex().row();
    if (!m_bFishEye && (!GetPtzCamera() || iRow < 0))
        return;

    const Tesselkit::CScopedDialog pDialog(new CInputPresetInfoDlg(this, m_bFishEye));
    // A cloud camera's row counts as an existing preset even without a shared name. For other
    // cameras an empty shared name means that the preset is still to be added. This choice affects
    // the title only.
    const bool bExists =
        !m_bFishEye && (m_bCloudCamera || !m_control.GetCameraPresetName(iRow + 1).isEmpty());
    pDialog->SetTitle(bExists ? tr("Modify Preset") : tr("Add Preset"));
    if (!m_bFishEye) {
        const Featrin::Preset& ability = m_abilities.struPtz.struPreset;
        if (ability.bKeepsNames && ability.iMaxNameLength != 0)
            pDialog->SetNameMaxLength(ability.iMaxNameLength);
        pDialog->SetName(m_pUi->m_pTreeViewPreset->GetText(iRow, PresetNameColumn));
    }
    // Both connections must be there before the dialog runs. The handler emits ClosePresetDlg when
    // it is done, but returns without it when the name is taken, so that the user can choose
    // another.
    connect(pDialog, &CInputPresetInfoDlg::ClickedOKSig, this, &CPTZControlWnd::OnSavePresetData);
    connect(this, &CPTZControlWnd::ClosePresetDlg, pDialog, &QDialog::accept);
    RunDialog(pDialog);
}

// iPresert counts only for a fish-eye camera, where setting the preset is left to the receiver of
// SignalSetPreset. In the other case the number comes from the table row.
void CPTZControlWnd::OnSavePresetData(const QString& strPresetName, int iPresert,
                                      const QPoint& Editpoint)
{
    if (m_bFishEye) {
        emit SignalSetPreset(iPresert);
        emit ClosePresetDlg();
        return;
    }

    // Two names that differ only beyond the device's field would end up the same.
    const QString strName = m_abilities.struPtz.struPreset.bKeepsNames
                                ? Tesselkit::ConvertToUnicode(CutToNameField(strPresetName))
                                : strPresetName;
    // The preset's own row is left out of the comparison, so saving it again under its present
    // name is not refused.
    const int iRow = m_pUi->m_pTreeViewPreset->currentIndex().row();
    if (iRow < 0 || RefuseTakenName(strName, iRow, Editpoint))
        return;

    // For a cloud camera the test stops at the first operand: only the shared name changes and no
    // command goes to the device. For others the name is shared only after the device took the
    // preset, so a failure leaves the old name in place.
    if (m_bCloudCamera || StorePreset(iRow + 1, strName)) {
        m_control.SetCameraPresetName(strName, iRow + 1);
        SyncPtzStateAcrossWindows(SyncKind::PresetName, iRow + 1);
    }
    emit ClosePresetDlg();
}

// Stores the current position as preset iPreset, counted from 1. Devices that keep names get a
// single name record, others the plain store command.
bool CPTZControlWnd::StorePreset(int iPreset, const QString& strName)
{
    if (m_abilities.struPtz.struPreset.bKeepsNames) {
        // Such a device stores the position along with the name.
        const SARNIC_PRESET_NAME struRecord = MakeNameRecord(iPreset, strName);
        if (!m_control.SetPresetName(&struRecord, 1))
            return false;
        // The local copy follows only after the device accepted the record, so it doesn't show a
        // name the device refused. Preset 5 is kept at index 4.
        m_presetNames[iPreset - 1] = struRecord;
    } else if (!m_control.Preset(PtzCode::StorePreset, iPreset)) {
        return false;
    }
    StopRunningPtzActions(AllRunning);
    return true;
}

// Needs no chosen row, unlike editing, because OnAddPreset gets the number of the new preset from
// the answer to its command.
void CPTZControlWnd::OnClickBtnPresetAdd()
{
    if (!IsOperable())
        return;
    const Tesselkit::CScopedDialog pDialog(new CInputPresetInfoDlg(this, false));
    pDialog->SetTitle(tr("Add Preset"));
    connect(pDialog, &CInputPresetInfoDlg::ClickedOKSig, this, &CPTZControlWnd::OnAddPreset);
    connect(this, &CPTZControlWnd::ClosePresetDlg, pDialog, &QDialog::accept);
    RunDialog(pDialog);
}

void CPTZControlWnd::OnAddPreset(const QString& strPresetName, int, const QPoint& Editpoint)
{
    if (RefuseTakenName(strPresetName, -1, Editpoint))
        return;

    // The call fills in the number that was assigned. Starting at 0 means that an answer without a
    // number fails the range check below, just like one above MaxPresetCount, and no name is
    // stored under it.
    unsigned int uPreset = 0;
    if (m_control.PresetSkylume(PtzCode::StorePreset, uPreset)) {
        if (uPreset < 1 || uPreset > MaxPresetCount) {
            ShowControlError(Fundix::Error::Module::DeviceSdk, Error::BadAnswer);
        } else {
            m_control.SetCameraPresetName(strPresetName, uPreset);
            SyncPtzStateAcrossWindows(SyncKind::PresetName, uPreset);
            Strativa::InformationMgr()->ShowInfoAtRightBottomANDAddEvent(
                tr("Index") + QString::number(uPreset) + ' ' + tr("Add success."), this);
        }
    }
    emit ClosePresetDlg();
}

// Compares with the texts shown in the table, so a default name such as "Preset 3" also counts as
// taken while its row shows it. The comparison is case-sensitive. An iOwnRow of -1 matches no row
// and makes every row count.
bool CPTZControlWnd::RefuseTakenName(const QString& strName, int iOwnRow, const QPoint& tipPosition)
{
    const Tesselkit::CTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    for (int iRow = 0; iRow < pTable->GetRowCount(); ++iRow) {
        if (iRow != iOwnRow && pTable->GetText(iRow, PresetNameColumn) == strName) {
            Tesselkit::CToolTip::ShowText(tipPosition, tr("This preset name already exist."));
            return true;
        }
    }
    return false;
}

void CPTZControlWnd::OnClickBtnPresetRemove()
{
    const int iRow = m_pUi->m_pTreeViewPreset->currentIndex().row();
    if (!IsOperable() || iRow < 0)
        return;
    // Name and number are taken before the question is asked, so the answer applies to the row
    // chosen at the time of the click, even if the selection changes meanwhile.
    const QString strOldName = m_pUi->m_pTreeViewPreset->GetText(iRow, PresetNameColumn);
    const int iPreset = GetPresetOfRow(iRow);
    if (!Confirm(tr("Are you sure want to delete?")))
        return;

    if (m_bFishEye) {
        // The table shows numbers from 1, the stream counts from 0. The position in the list is
        // looked up only now, after the question, and can differ from the number: the list holds
        // stored presets only.
        RemoveFishEyePreset(FindFishEyePresetIndex(iPreset - 1));
        return;
    }
    if (!SendPreset(PtzCode::ClearPreset, iPreset)) {
        Strativa::InformationMgr()->ShowInfoAtRightBottomANDAddEvent(
            tr("Delete preset failed: ") + strOldName, this);
        return;
    }
    // With the shared name empty, GetPresetDisplayName falls back to the default. The local record
    // needs that default as well, because GetKnownPresetName prefers it once the device's names
    // are loaded: preset 3 shows "Preset 3" again.
    m_control.SetCameraPresetName({}, iPreset);
    m_presetNames[iPreset - 1] = MakeNameRecord(iPreset, GetPresetDisplayName(iPreset, true));
    SyncPtzStateAcrossWindows(SyncKind::PresetName, iPreset);
    Strativa::InformationMgr()->ShowInformationAtScreenRightBottom(tr("Delete preset success."),
                                                                   this);
}

// iRow is a position in both the table and m_vcFishEyePresets, which FillFishEyePresetTable fills
// in the same order. Both must lose the entry together, or later rows would point to the wrong
// preset. Neither changes if the stream refuses; a negative row is ignored.
void CPTZControlWnd::RemoveFishEyePreset(int iRow)
{
    if (iRow < 0 || !m_control.MayControl(ovraclient::ShowNoPrivilegeWay::Message)
        || !m_control.GetFishEyeStream().RemovePreset(m_vcFishEyePresets[iRow]))
        return;
    m_pUi->m_pTreeViewPreset->RemoveItem(iRow);
    m_vcFishEyePresets.erase(m_vcFishEyePresets.begin() + iRow);
}
