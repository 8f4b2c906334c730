/*
 * Turns menu choices and double clicks on an element into host commands or signals that ask for a
 * video window. Door and output commands go straight to the host, while OnShowVideo picks a route
 * by element type. For a region, alarm input or door, that route looks up the host object by the
 * bound id, reads its linked cameras and releases it before deciding what to emit. If the object
 * or its camera is missing, the operator gets a message instead of a window.
 */
#include "Cartolane/ui/canvas/HotspotNode.h"

#include "Cartolane/PluginContext.h"
#include "Cartolane/ui/canvas/AlarmOutputSwitch.h"
#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientController.h"
#include "ovraclient/Group.h"

#include <QMenu>

namespace Cartolane {

using namespace ovraclient;

namespace {

void Report(const QString& strText)
{
    Strativa::InformationMgr()->ShowInformationAtScreenRightBottom(strText);
}

} // namespace

void CHotspotNode::FillViewMenu(QMenu& menu)
{
    switch (GetElementType()) {
    case ElementType::AlarmOutput:
        menu.addAction(tr("Open"), this, [this] { SwitchAlarmOutput(true); });
        menu.addAction(tr("Close"), this, [this] { SwitchAlarmOutput(false); });
        // Returns rather than breaks, so an alarm output gets neither the alarm history nor the
        // clear action that the other types share.
        return;
    case ElementType::Camera:
        menu.addAction(tr("Preview"), this, &CHotspotNode::OnShowVideo);
        break;
    case ElementType::Door:
        AddDoorActions(menu);
        break;
    default:
        break;
    }

    menu.addSeparator();
    QAction* pHistory = menu.addAction(tr("Show Alarm History"), this, [this] {
        // Fetches the texts when the entry is chosen, since alarms may have come in after the menu
        // was filled.
        SyncAlarmState();
        PopUpAlarmMenu();
    });
    pHistory->setEnabled(IsInAlarm());
    AddClearAlarmAction(menu);
}

void CHotspotNode::AddDoorActions(QMenu& menu)
{
    const auto add = [&](const QString& strText, DoorCommand enumCommand, bool bOpen) {
        // The command and flag are captured by value because the action runs long after `add` has
        // returned. The bound id is read only when the action is triggered.
        menu.addAction(strText, this, [this, enumCommand, bOpen] {
            Strativa::ClientController()->AcsDoorControl(GetBoundID(), enumCommand, bOpen);
        });
    };
    add(tr("Open Door"), DoorCommand::Once, true);
    add(tr("Close Door"), DoorCommand::Once, false);
    add(tr("Always Open"), DoorCommand::Always, true);
    add(tr("Always Close"), DoorCommand::Always, false);
}

void CHotspotNode::SwitchAlarmOutput(bool bOpen)
{
    if (!SetAlarmOutput(GetBoundID(), bOpen)) {
        Report(bOpen ? tr("Open Failed!") : tr("Close Failed!"));
        return;
    }
    Report(bOpen ? tr("Open Success!") : tr("Close Success!"));
    // HasBadge asks the watched output whether it is on, so the new state is passed to it too.
    // After a failed command its state is left alone.
    if (m_pAlarmOutput)
        m_pAlarmOutput->SetOn(bOpen);
}

void CHotspotNode::OnShowVideo()
{
    // Without a position for the window nothing is opened, and no message is shown.
    const std::optional<QPoint> ptPopup = GetPopupPosition();
    if (!ptPopup)
        return;
    // Cameras are handled first because their bound id is already the camera to open; the other
    // types need the group manager to find one.
    if (GetElementType() == ElementType::Camera) {
        ShowCameraVideo(*ptPopup);
        return;
    }

    IGroupManager* pGroups = CPluginContext::Instance()->GetHostClient();
    if (!pGroups)
        return;
    // Other types, such as an alarm output, match no branch, so the request ends here silently.
    if (GetElementType() == ElementType::Region)
        ShowRegionVideo(*pGroups, *ptPopup);
    else if (GetElementType() == ElementType::AlarmInput)
        ShowAlarmInputVideo(*pGroups, *ptPopup);
    else if (GetElementType() == ElementType::Door)
        ShowDoorVideo(*pGroups, *ptPopup);
}

void CHotspotNode::ShowCameraVideo(const QPoint& ptPopup)
{
    // A copy, because the alarm may end while the window is being opened.
    const QDateTime alarmTime = m_alarmTime;
    // Playback needs both a running alarm and a valid start time; a camera in alarm without a time
    // opens the live preview.
    if (IsInAlarm() && alarmTime.isValid())
        emit SignalOpenPlayback(GetBoundID(), GetOwnID(), GetName(), ptPopup, alarmTime);
    else
        emit SignalOpenPreview(GetBoundID(), GetOwnID(), GetName(), ptPopup);
}

void CHotspotNode::ShowRegionVideo(IGroupManager& groups, const QPoint& ptPopup)
{
    IRegion* pRegion = groups.GetRegion(GetBoundID());
    if (!pRegion) {
        Report(tr("No region found in groups."));
        return;
    }
    RegionLinkageInfo struLinkage;
    pRegion->GetLinkage(struLinkage, EventType::Region);
    // Released as soon as the linkage is filled in, so that neither branch below can leave the
    // region held. From here on only the local struct is used.
    groups.ReleaseRegion(pRegion);

    // A region may be linked to several cameras, and the whole list goes out in one signal.
    if (struLinkage.vcCameraIDs.empty())
        ReportNoTriggerCamera();
    else
        emit SignalOpenRegionPreview(struLinkage.vcCameraIDs, ptPopup);
}

void CHotspotNode::ShowAlarmInputVideo(IGroupManager& groups, const QPoint& ptPopup)
{
    IAlarmInput* pInput = groups.GetAlarmInput(GetBoundID());
    if (!pInput) {
        Report(tr("No alarminput found in groups."));
        return;
    }
    const bool bZone = pInput->GetInputType() == IAlarmInput::ZoneInputType;
    AlarmInputLinkageInfo struLinkage;
    // A zone input is asked for the linkage of its current alarm's event type, and any other input
    // for that of AlarmInput. The camera found for a zone can therefore change with the alarm.
    pInput->GetLinkage(struLinkage, bZone ? GetAlarmEventType() : EventType::AlarmInput);
    groups.ReleaseAlarmInput(pInput);

    if (struLinkage.nTriggerCameraID == InvalidID)
        ReportNoTriggerCamera();
    else
        emit SignalOpenPreview(struLinkage.nTriggerCameraID, GetOwnID(), GetName(), ptPopup);
}

void CHotspotNode::ShowDoorVideo(IGroupManager& groups, const QPoint& ptPopup)
{
    IDoor* pDoor = groups.GetDoor(GetBoundID());
    if (!pDoor) {
        Report(tr("No door found in groups."));
        return;
    }
    AlarmInputLinkageInfo struLinkage;
    pDoor->GetLinkage(struLinkage, GetAlarmEventType());
    // Read while the door is still held, because the pointer must not be used after ReleaseDoor.
    const StrGUID strDoorGUID = pDoor->GetGUID();
    groups.ReleaseDoor(pDoor);

    if (struLinkage.nTriggerCameraID == InvalidID)
        ReportNoTriggerCamera();
    else
        emit SignalOpenDoor(strDoorGUID, struLinkage.nTriggerCameraID, ptPopup);
}

void CHotspotNode::ReportNoTriggerCamera()
{
    Report(tr("It has not config the trigger camera!Please config the trigger camera in the Event "
              "Management!"));
}

} // namespace Cartolane
