// The preset table, and calling a preset.

#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControlWnd.h"

#include "Tesselkit/Text.h"
#include "ui_PTZControl.h"

#include <QHeaderView>

#include <algorithm>

using namespace Sarnic;

namespace {

constexpr int NumberColumnWidth = 30;

// Pads to at least two digits: 3 gives "03" and 100 stays "100". GetPresetOfRow turns the text
// back into the number, so the format must remain readable as a plain decimal.
QString FormatNumber(int iPreset)
{
    return QString::asprintf("%02d", iPreset);
}

} // namespace

// Shows default names only and asks neither the device nor the shared names, so it also works
// before a camera is bound.
void CPTZControlWnd::InitPresetTable()
{
    Tesselkit::CTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    pTable->setHeaderHidden(true);
    // Or each refill, which every click on a cell may cause, would measure all the rows.
    pTable->setUniformRowHeights(true);
    pTable->SetHeaderLabels({tr("No."), tr("Name")});
    // Qt's default minimum depends on font and style and may be wider than this column, so the
    // limit is set before the width.
    pTable->header()->setMinimumSectionSize(NumberColumnWidth);
    pTable->setColumnWidth(PresetNumberColumn, NumberColumnWidth);
    FillPresetTable(DefaultPresetCount, [this](int i) { return GetPresetDisplayName(i, true); });
    pTable->SetCurrentRow(0);
}

// A fish-eye table lists stored presets, for which numbered default rows would be wrong, so it is
// left alone.
void CPTZControlWnd::OnSetTablesDefault()
{
    if (m_bFishEye)
        return;
    InitPresetTable();
    m_vcPatrolPoints.clear();
    m_pUi->m_pTreeViewPatrol->Clear();
}

// The count must be settled before the names are read, because ReadPresetNames asks for exactly
// that many records. If the device supports presets but states no maximum, the previous count
// stays.
void CPTZControlWnd::OnUpdateTable()
{
    if (!IsOperable())
        return;
    const Featrin::Preset& ability = m_abilities.struPtz.struPreset;
    if (!ability.bSupport)
        m_iPresetCount = DefaultPresetCount;
    else if (ability.maxPresetNo)
        m_iPresetCount = std::clamp(*ability.maxPresetNo, 0, MaxPresetCount);
    ReadPresetNames();

    if (m_bFishEye)
        FillFishEyePresetTable();
    else
        FillPresetTable(m_bCloudCamera ? MaxPresetCount : m_iPresetCount,
                        [this](int i) { return GetKnownPresetName(i); });
}

// Each record carries its own size, so the array is filled with a prepared record instead of plain
// zeros. Clearing the flag keeps GetKnownPresetName from showing these empty names.
void CPTZControlWnd::ResetPresetNames()
{
    SARNIC_PRESET_NAME struEmpty{};
    struEmpty.uSize = sizeof struEmpty;
    m_presetNames.fill(struEmpty);
    m_bPresetNamesLoaded = false;
    m_iPresetCount = DefaultPresetCount;
}

// After a failed read the names of an earlier one still hold.
void CPTZControlWnd::ReadPresetNames()
{
    const Featrin::Preset& ability = m_abilities.struPtz.struPreset;
    if (!ability.bSupport || !ability.bKeepsNames)
        m_bPresetNamesLoaded = false;
    else if (m_control.GetPresetName(m_presetNames.data(), m_iPresetCount))
        m_bPresetNamesLoaded = true;
}

// Row and number differ by one: row 0 holds preset 1. nameOf receives the preset number, not the
// row.
void CPTZControlWnd::FillPresetTable(int iCount, const std::function<QString(int iPreset)>& nameOf)
{
    Tesselkit::CTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    pTable->Clear();
    pTable->InsertRows(0, iCount);
    for (int iRow = 0; iRow < iCount; ++iRow) {
        pTable->SetText(iRow, PresetNumberColumn, FormatNumber(iRow + 1));
        pTable->SetText(iRow, PresetNameColumn, nameOf(iRow + 1));
    }
}

// The rows can have gaps in their numbers: stored indexes 4 and 9 give two rows, "05" and "10".
// The preset of a row must therefore be read with GetPresetOfRow and not computed from its
// position.
void CPTZControlWnd::FillFishEyePresetTable()
{
    Tesselkit::CTableWidget* pTable = m_pUi->m_pTreeViewPreset;
    pTable->Clear();
    m_pUi->m_pTabPreset->setEnabled(true);
    m_control.GetFishEyeStream().GetAllPresets(m_vcFishEyePresets);
    for (const Livora::FishEyePresetInfo& preset : m_vcFishEyePresets) {
        const int iRow = pTable->AppendRow();
        pTable->SetText(iRow, PresetNumberColumn, FormatNumber(preset.iIndex + 1));
        pTable->SetText(iRow, PresetNameColumn, GetPresetDisplayName(preset.iIndex + 1, true));
    }
    pTable->SetCurrentRow(0);
}

void CPTZControlWnd::RefreshPresetName(int iPreset)
{
    if (m_bFishEye) {
        // Its table lists only the stored presets, so a row may have come or gone.
        FillFishEyePresetTable();
    } else {
        // The device's names are read again first, since the cell would otherwise repeat the old
        // local copy. Just one cell changes, so the selection and the other rows stay.
        ReadPresetNames();
        m_pUi->m_pTreeViewPreset->SetText(iPreset - 1, PresetNameColumn,
                                          GetKnownPresetName(iPreset));
    }
    OnTabChanged(m_pUi->m_pTabWidget->currentIndex());
}

// With bDefaultOnly the shared name is not even looked up, which is how callers get the plain
// "Preset 7" for preset 7.
QString CPTZControlWnd::GetPresetDisplayName(int iPreset, bool bDefaultOnly) const
{
    const QString strShared = bDefaultOnly ? QString() : m_control.GetCameraPresetName(iPreset);
    return strShared.isEmpty() ? tr("Preset") + ' ' + QString::number(iPreset) : strShared;
}

// The device's name wins once names are loaded and the number lies in the range that was read. It
// is returned even when empty; the default appears only by way of the first return.
QString CPTZControlWnd::GetKnownPresetName(int iPreset) const
{
    if (!m_bPresetNamesLoaded || iPreset < 1 || iPreset > m_iPresetCount)
        return GetPresetDisplayName(iPreset, false);
    const char* pName = m_presetNames[iPreset - 1].szName;
    // A name that fills the whole field has no terminating zero, so the length search must stop at
    // NameSize.
    return Tesselkit::ConvertToUnicode({pName, qstrnlen(pName, SARNIC_PRESET_NAME::NameSize)});
}

int CPTZControlWnd::GetPresetOfRow(int iRow) const
{
    return m_pUi->m_pTreeViewPreset->GetText(iRow, PresetNumberColumn).toInt();
}

void CPTZControlWnd::OnClickBtnPresetRun()
{
    OnDoubleClickedPreset(m_pUi->m_pTreeViewPreset->currentIndex());
}

// Also serves the run button, whose current index is invalid when no row is chosen; nothing
// happens then.
void CPTZControlWnd::OnDoubleClickedPreset(const QModelIndex& miIndex)
{
    if (miIndex.isValid() && IsOperable())
        CallPreset(GetPresetOfRow(miIndex.row()));
}

// For a fish-eye camera the call is passed on as a signal with an index from 0, so preset 5
// becomes 4. The result is false there because no command was sent to the device.
bool CPTZControlWnd::CallPreset(int iPreset)
{
    if (m_bFishEye) {
        emit SignalCallPreset(iPreset - 1);
        return false;
    }
    return SendPreset(PtzCode::GotoPreset, iPreset);
}

bool CPTZControlWnd::SendPreset(int iCode, int iPreset)
{
    // Running movements are ended before the command goes out, so that they don't compete with the
    // move to the preset.
    StopRunningPtzActions(AllRunning);
    auto uPreset = static_cast<unsigned int>(iPreset);
    return m_bCloudCamera ? m_control.PresetSkylume(iCode, uPreset)
                          : m_control.Preset(iCode, uPreset);
}
