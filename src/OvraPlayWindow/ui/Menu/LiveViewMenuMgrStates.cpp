#include "OvraPlayWindow/ui/Menu/LiveViewMenuMgr.h"

#include "OvraPlayWindow/ui/Menu/ActionLook.h"

#include <map>

using namespace OvraPlayWindow::IconFolder;
using Type = LiveViewAction;

void CLiveViewMenuMgr::Relabel(LiveViewActionType enumType, bool bOn)
{
    static const std::map<Type, OvraPlayWindow::SwitchLooks> looks = {
        {Type::ElecLocker,
         {{QT_TR_NOOP("Close Elec"), AlarmBox, "btn-alarmbox-close.png"},
          {QT_TR_NOOP("Open Elec"), AlarmBox, "btn-alarmbox-on.png"}}},
        {Type::Siren,
         {{QT_TR_NOOP("Close Siren"), AlarmBox, "btn-alarmlight-close.png"},
          {QT_TR_NOOP("Open Siren"), AlarmBox, "btn-alarmlight-on.png"}}},
        {Type::Preview,
         {{QT_TR_NOOP("Stop Preview"), Toolbar, "StopSmall.png"},
          {QT_TR_NOOP("Start Preview"), Toolbar, "PlaySmall.png"}}},
        {Type::Record,
         {{QT_TR_NOOP("Stop Recording"), Toolbar, "Recording.png"},
          {QT_TR_NOOP("Start Recording"), Toolbar, "Record.png"}}},
        {Type::WindowPtz,
         {{QT_TR_NOOP("Close Window PTZ Control")}, {QT_TR_NOOP("Open Window PTZ Control")}}},
        {Type::EZoom, {{QT_TR_NOOP("Close Zoom")}, {QT_TR_NOOP("Open Zoom")}}},
        {Type::Track, {{QT_TR_NOOP("Enable Track")}, {QT_TR_NOOP("Disable Track")}}},
        {Type::Talk,
         {{QT_TR_NOOP("Stop Talking"), Toolbar, "Talking.png"},
          {QT_TR_NOOP("Start Talking"), Toolbar, "Speech.png"}}},
        {Type::IPTalk,
         {{QT_TR_NOOP("Stop IP Talking"), Toolbar, "Talking.png"},
          {QT_TR_NOOP("Start IP Talking"), Toolbar, "Speech.png"}}},
        {Type::Sound,
         {{QT_TR_NOOP("Close Sound"), Volume, "OpenSound.png"},
          {QT_TR_NOOP("Open Sound"), Volume, "CloseSound.png"}}},
        {Type::BallLinkage,
         {{QT_TR_NOOP("Stop Ball Linkage"), Toolbar, "StopBallLinkage.png"},
          {QT_TR_NOOP("Start Ball Linkage"), Toolbar, "StartBallLinkage.png"}}},
        {Type::PanoramicView,
         {{QT_TR_NOOP("Original View"), Icon, "Eagle.png"},
          {QT_TR_NOOP("Panoramic View"), Icon, "EagleExpand.png"}}},
        {Type::ManualTemperatureDisplay,
         {{QT_TR_NOOP("Disable Manual Temperature Display")},
          {QT_TR_NOOP("Enable Manual Temperature Display")}}},
        {Type::TemperatureDisplay,
         {{QT_TR_NOOP("Disable Temperature Display")}, {QT_TR_NOOP("Enable Temperature Display")}}},
    };
    if (QAction* pAction = GetAction(enumType)) {
        looks.at(enumType).For(bOn).ApplyTo(pAction, staticMetaObject);
        pAction->setData(bOn);
    }
}

void CLiveViewMenuMgr::SetPreviewState(bool bPreviewing)
{
    Relabel(Type::Preview, bPreviewing);
}

void CLiveViewMenuMgr::SetRecordingState(bool bRecording)
{
    Relabel(Type::Record, bRecording);
}

void CLiveViewMenuMgr::SetWindowPTZControlState(bool bOpen)
{
    Relabel(Type::WindowPtz, bOpen);
}

void CLiveViewMenuMgr::SetEZoomState(bool bOpen)
{
    Relabel(Type::EZoom, bOpen);
}

void CLiveViewMenuMgr::SetTrackState(bool bOfferEnable)
{
    Relabel(Type::Track, bOfferEnable);
}

void CLiveViewMenuMgr::SetIPTalkState(bool bTalking)
{
    Relabel(Type::IPTalk, bTalking);
}

void CLiveViewMenuMgr::SetSoundState(bool bOpen)
{
    Relabel(Type::Sound, bOpen);
}

void CLiveViewMenuMgr::SetLinkageState(bool bLinked)
{
    Relabel(Type::BallLinkage, bLinked);
}

void CLiveViewMenuMgr::SetEagleViewState(bool bPanoramic)
{
    Relabel(Type::PanoramicView, bPanoramic);
}

void CLiveViewMenuMgr::SetTemperatureDisplayState(bool bShown)
{
    Relabel(Type::TemperatureDisplay, bShown);
}

void CLiveViewMenuMgr::SetElecState(bool bOpen)
{
    Relabel(Type::ElecLocker, bOpen);
}

void CLiveViewMenuMgr::SetSirenState(bool bOpen)
{
    Relabel(Type::Siren, bOpen);
}

void CLiveViewMenuMgr::SetTalkState(bool bTalking)
{
    m_bTalking = bTalking;
    Relabel(Type::Talk, bTalking);
    UpdateTalkSubMenu();
}

void CLiveViewMenuMgr::SetManualTemperatureDisplayState(bool bShown)
{
    if (GetAction(Type::ManualTemperatureDisplay))
        m_bManualTemperatureDisplay = bShown;
    Relabel(Type::ManualTemperatureDisplay, bShown);
}

void CLiveViewMenuMgr::SetManualThermometryType(ManualThermomrtryActionType enumType)
{
    using Shape = ManualThermomrtryActionType;
    static const std::map<Shape, OvraPlayWindow::ActionLook> looks = {
        {Shape::None, {QT_TR_NOOP("Manual Thermomrtry"), Toolbar, "ManualThermometry.png"}},
        {Shape::Cancel, {QT_TR_NOOP("Cancel"), Toolbar, "CancelSingle.png"}},
        {Shape::Point, {QT_TR_NOOP("Point"), Toolbar, "PointSelect.png"}},
        {Shape::Region, {QT_TR_NOOP("Region"), Toolbar, "RegionSelect.png"}},
    };
    QAction* pAction = GetAction(Type::ManualThermometry);
    if (pAction && looks.count(enumType))
        looks.at(enumType).ApplyTo(pAction, staticMetaObject);
}

void CLiveViewMenuMgr::SetElecChecked(bool bChecked)
{
    if (QAction* pAction = GetAction(Type::ElecLocker))
        pAction->setChecked(bChecked);
}

void CLiveViewMenuMgr::SetSirenChecked(bool bChecked)
{
    if (QAction* pAction = GetAction(Type::Siren))
        pAction->setChecked(bChecked);
}

void CLiveViewMenuMgr::SetFireInfoChecked(bool bChecked)
{
    for (QAction* pAction : qAsConst(m_listFireInfoActions))
        pAction->setChecked(bChecked);
}

void CLiveViewMenuMgr::SetCameraStateText(const QString& strText)
{
    if (QAction* pAction = GetAction(Type::CameraState))
        pAction->setText(strText);
}

void CLiveViewMenuMgr::SetPlaybackText(const QString& strText)
{
    if (QAction* pAction = GetAction(Type::Playback))
        pAction->setText(strText);
}
