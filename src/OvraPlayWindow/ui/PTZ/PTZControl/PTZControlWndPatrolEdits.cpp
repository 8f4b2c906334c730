// Adding, modifying and removing the points of a route.

#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControlWnd.h"

#include "OvraPlayWindow/ui/PTZ/PTZControl/PatrolPointDlg.h"
#include "Strativa/InformationMgr.h"
#include "Tesselkit/ScopedDialog.h"
#include "ui_PTZControl.h"

#include <algorithm>
#include <climits>

using namespace Sarnic;
using ovraclient::ShowNoPrivilegeWay;

namespace {

// Adds, changes and removes the points of the chosen route, on the device first and then in
// m_vcPatrolPoints, from which ShowPatrolPoints redraws the table. Adding and modifying ask for
// values with AskPatrolPoint and send them with StorePatrolPoint; a cancel or a refusal leaves the
// list as it was. Removing also moves the later points up by clearing and storing them again.
// Fisheye panels go through their own stream with numbers counted from zero, other panels through
// the cruise commands of m_control.
constexpr int DefaultDwell = 2;
constexpr int DefaultSpeed = 30;
/// The numbers with a special function on a device that does not list its own.
constexpr Featrin::Range UsualReservedPresets[] = {{33, 44}, {92, 105}};

bool IsReserved(int iPreset, const Featrin::Preset& ability)
{
    // A list given by the device replaces the usual ranges completely, so an empty list means that
    // no preset is reserved.
    if (const auto& reserved = ability.reservedPresets)
        return std::find(reserved->begin(), reserved->end(), iPreset) != reserved->end();
    return std::any_of(std::begin(UsualReservedPresets), std::end(UsualReservedPresets),
                       [iPreset](const Featrin::Range& range) {
                           // Both ends belong to the range: 33 and 44 are reserved, 45 is not.
                           return iPreset >= range.iMin && iPreset <= range.iMax;
                       });
}

void Inform(const QString& strText, QWidget* pPanel)
{
    Strativa::InformationMgr()->ShowInformationAtScreenRightBottom(strText, pPanel);
}

} // namespace

void CPTZControlWnd::OnPatrolTableClicked(const QModelIndex& index)
{
    if (!index.isValid() || !IsOperable() || !m_pUi->m_pTreeViewPatrol->isEnabled())
        return;
    // The table has one row more than there are points. With three points, rows 0 to 2 remove
    // their point and row 3 adds one.
    if (index.row() < static_cast<int>(m_vcPatrolPoints.size()))
        RemovePatrolPoint(index.row());
    else
        AddPatrolPoint();
}

void CPTZControlWnd::OnDoubleClickedPatrol(const QModelIndex& index)
{
    // The row test keeps the extra add row out, since it has no point to modify.
    if (index.isValid() && IsOperable() && index.row() < static_cast<int>(m_vcPatrolPoints.size()))
        ModifyPatrolPoint(index.row());
}

void CPTZControlWnd::OnClickBtnPatrolEdit()
{
    OnDoubleClickedPatrol(m_pUi->m_pTreeViewPatrol->currentIndex());
}

void CPTZControlWnd::AddPatrolPoint()
{
    if (m_bCloudCamera) {
        Inform(QObject::tr("Device is not support."), this);
        return;
    }
    // A command names its point in one byte.
    const int iPoint = m_vcPatrolPoints.empty() ? 1 : m_vcPatrolPoints.back().iPoint + 1;
    if (iPoint > std::min(GetMaxPatrolPoints(), UCHAR_MAX)) {
        Inform(QObject::tr("The total patrol path number has already achieved maximum."), this);
        return;
    }

    const Featrin::Patrol& ability = m_abilities.struPtz.struPatrol;
    PatrolPoint point{iPoint, CPatrolPointDlg::NoPreset,
                      ability.defaultDwell.value_or(DefaultDwell),
                      ability.defaultSpeed.value_or(DefaultSpeed)};
    if (!AskPatrolPoint(tr("Add patrol point"), point) || !StorePatrolPoint(point, true))
        return;
    m_vcPatrolPoints.push_back(point);
    ShowPatrolPoints(static_cast<int>(m_vcPatrolPoints.size()) - 1);
}

void CPTZControlWnd::ModifyPatrolPoint(int iRow)
{
    // Works on a copy, so a cancelled dialog or a refused store leaves the list unchanged.
    PatrolPoint point = m_vcPatrolPoints[iRow];
    if (!AskPatrolPoint(tr("Modify patrol point"), point) || !StorePatrolPoint(point, false))
        return;
    // The table may have been read again while the dialog was open.
    std::replace_if(
        m_vcPatrolPoints.begin(), m_vcPatrolPoints.end(),
        [&point](const PatrolPoint& shown) { return shown.iPoint == point.iPoint; }, point);
    ShowPatrolPoints(iRow);
}

// Points are positions on the device: those that follow are cleared and stored again further up.
// Whatever was cleared gets its try at being stored, whatever else is refused.
void CPTZControlWnd::RemovePatrolPoint(int iRow)
{
    // Removing point 2 of 1 to 4 clears 2, then clears 3 and 4, and stores those two again as 2
    // and 3.
    int iFreePoint = m_vcPatrolPoints[iRow].iPoint;
    if (!ClearPatrolPoint(iFreePoint))
        return;
    // Erasing invalidates iterators from this position on, so the loops below work only with the
    // one returned here.
    const auto itFollowing = m_vcPatrolPoints.erase(m_vcPatrolPoints.begin() + iRow);

    auto itKept = itFollowing;
    // Stops at the first point that cannot be cleared. A fisheye point whose preset is no longer
    // known is not cleared at all, because StorePatrolPoint would refuse to put it back.
    while (itKept != m_vcPatrolPoints.end()
           && (!m_bFishEye || FindFishEyePresetIndex(itKept->iPreset - 1) >= 0)
           && ClearPatrolPoint(itKept->iPoint))
        ++itKept;

    bool bAllMoved = itKept == m_vcPatrolPoints.end();
    for (auto it = itFollowing; it != itKept; ++it) {
        it->iPoint = iFreePoint++;
        if (!StorePatrolPoint(*it, true))
            bAllMoved = false;
    }
    // After a partial move the list no longer matches the device, so the route is read again and
    // not merely redrawn.
    if (bAllMoved)
        ShowPatrolPoints(iRow);
    else
        RefreshPatrolTable();
}

void CPTZControlWnd::FillPatrolPointDialog(CPatrolPointDlg& dialog) const
{
    if (m_bFishEye) {
        // Fisheye panels offer exactly the presets listed in the preset table; other panels offer
        // every number up to m_iPresetCount that is not reserved.
        for (int iRow = 0; iRow < m_pUi->m_pTreeViewPreset->GetRowCount(); ++iRow)
            dialog.AddPreset(GetPresetOfRow(iRow), GetPatrolPresetName(GetPresetOfRow(iRow)));
    } else {
        for (int iPreset = 1; iPreset <= m_iPresetCount; ++iPreset) {
            if (!IsReserved(iPreset, m_abilities.struPtz.struPreset))
                dialog.AddPreset(iPreset, GetKnownPresetName(iPreset));
        }
    }
    dialog.SetSpeedVisible(!m_bFishEye);
    dialog.SetRanges(m_abilities.struPtz.struPatrol);
}

bool CPTZControlWnd::AskPatrolPoint(const QString& strTitle, PatrolPoint& point)
{
    const Tesselkit::CScopedDialog pDialog(new CPatrolPointDlg(this));
    pDialog->SetTitle(strTitle);
    FillPatrolPointDialog(*pDialog);
    pDialog->SetValues({point.iPreset, point.iDwell, point.iSpeed});

    // An empty time or speed shows a hint and runs the same dialog object again. Only a cancel or
    // a complete entry leaves the loop.
    while (RunDialog(pDialog)) {
        const CPatrolPointDlg::Values values = pDialog->ReadPatrolPointDialog();
        if (values.iDwell == CPatrolPointDlg::Missing) {
            Inform(QObject::tr("Time can't be empty."), this);
        } else if (values.iSpeed == CPatrolPointDlg::Missing) {
            Inform(QObject::tr("Speed can't be empty."), this);
        } else {
            // A point whose preset is not on offer keeps it.
            if (values.iPreset != CPatrolPointDlg::NoPreset)
                point.iPreset = values.iPreset;
            // Fisheye dwell times are capped to one byte: 300 becomes 255.
            point.iDwell = m_bFishEye ? std::min(values.iDwell, UCHAR_MAX) : values.iDwell;
            point.iSpeed = values.iSpeed;
            // Confirming without a preset, when the point had none before, counts like a cancel.
            return point.iPreset != CPatrolPointDlg::NoPreset;
        }
    }
    return false;
}

bool CPTZControlWnd::StorePatrolPoint(const PatrolPoint& point, bool bNew)
{
    const int iRoute = GetRoute();
    if (m_bFishEye) {
        Livora::CFishEyePTZCtrlStream& stream = m_control.GetFishEyeStream();
        const int iPosition = FindFishEyePresetIndex(point.iPreset - 1);
        // The stream counts routes and points from zero, so route 1, point 3 goes out as 0 and 2.
        // The chain ends at the first refusal, and dwell and speed are set only once the preset is
        // in the cruise.
        return iPosition >= 0 && m_control.MayControl(ShowNoPrivilegeWay::Message)
               && stream.AddPresetToCruise(iRoute - 1, point.iPoint - 1,
                                           m_vcFishEyePresets[iPosition])
               && stream.SetCruisePtDwell(iRoute - 1, point.iPoint - 1, point.iDwell)
               && stream.SetCruisePtSpeed(iRoute - 1, point.iPoint - 1, point.iSpeed);
    }

    // A new point is framed by BeginPoint and EndPoint around its values; a modified one already
    // exists on the device and sends only the values.
    if (bNew && !m_control.Cruise(PtzCode::BeginPoint, iRoute, point.iPoint, point.iPreset))
        return false;
    if (!m_control.SetPatrolPoint(iRoute, point.iPoint, point.iPreset, point.iDwell, point.iSpeed))
        return false;
    if (bNew)
        m_control.Cruise(PtzCode::EndPoint, iRoute, point.iPoint, point.iPreset);
    return true;
}

bool CPTZControlWnd::ClearPatrolPoint(int iPoint)
{
    if (!m_bFishEye)
        return m_control.Cruise(PtzCode::ClearPoint, GetRoute(), iPoint, 1);
    return m_control.MayControl(ShowNoPrivilegeWay::Message)
           && m_control.GetFishEyeStream().RemovePresetFromCurisePt(GetRoute() - 1, iPoint - 1);
}

// Takes a preset index counted from zero and returns its position in m_vcFishEyePresets, or -1.
// With indexes 0, 4 and 7, looking for 4 gives 1.
int CPTZControlWnd::FindFishEyePresetIndex(int iPresetIndex) const
{
    const auto it =
        std::find_if(m_vcFishEyePresets.begin(), m_vcFishEyePresets.end(),
                     [iPresetIndex](const auto& preset) { return preset.iIndex == iPresetIndex; });
    return it == m_vcFishEyePresets.end() ? -1 : static_cast<int>(it - m_vcFishEyePresets.begin());
}
