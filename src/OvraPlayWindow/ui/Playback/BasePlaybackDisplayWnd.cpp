/*
 * Carries out the playback menu's choices and keeps the menu, the controller and the pane wired to
 * one another. A choice arrives as a signal with its parameters, is sorted by action type and ends
 * in calls on the current controller, sometimes after a modal question. Menu and controller can be
 * set in either order, because each setter binds the toolbar if the other side is already there.
 * Forward play and seeking also consult the synchronous playback coordinator, which takes over a
 * seek while it runs.
 */
#include "OvraPlayWindow/ui/Playback/BasePlaybackDisplayWnd.h"

#include "OvraPlayWindow/controller/Common/SnapshotDialogs.h"
#include "OvraPlayWindow/controller/Playback/BaseCameraPlaybackController.h"
#include "OvraPlayWindow/controller/Playback/PlaybackAbilityManager.h"
#include "OvraPlayWindow/ui/Draw/DigitalZoomDelegate.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"
#include "OvraPlayWindow/ui/Playback/SyncPlaybackCoordinator.h"
#include "Replora/PlaybackCamera.h"
#include "Strativa/PublicClientController.h"
#include "Tesselkit/ScopedDialog.h"
#include "Tesselkit/Utility.h"
#include "Tesselkit/WarningExDlg.h"

namespace OvraPlayWindow {

namespace {

// The tests run in order, so the first state that holds decides. A forward playback turns round at
// the moment on screen: at OSD time 1000 it becomes ReversePlay(1000). After that a pause is
// lifted, and a reverse playback already under way gets Normal(). With none of these states the
// reverse playback starts from PlaybackParam::End.
void PlayBackwards(CBaseCameraPlaybackController& controller)
{
    if (controller.IsSequencePlaybacking())
        controller.ReversePlay(controller.GetOSDTime());
    else if (controller.IsPause())
        controller.Pause(false);
    else if (controller.IsReversePlaybacking())
        controller.Normal();
    else
        controller.ReversePlay(Replora::PlaybackParam::End);
}

// Mirrors PlayBackwards, with one more case: a converted playback also restarts as an ordinary one
// from its OSD time, so the position is kept. With nothing under way it starts from
// PlaybackParam::Beginning.
void PlayForwards(CBaseCameraPlaybackController& controller)
{
    if (controller.IsReversePlaybacking() || controller.IsConvertPlaybacking())
        controller.StartPlayback(controller.GetOSDTime());
    else if (controller.IsPause())
        controller.Pause(false);
    else if (controller.IsSequencePlaybacking())
        controller.Normal();
    else
        controller.StartPlayback(Replora::PlaybackParam::Beginning);
}

} // namespace

CBasePlaybackDisplayWnd::CBasePlaybackDisplayWnd(CPlaybackMenuManager* pPlaybackMenu,
                                                 QWidget* pParent)
    : CBasePlayDisplayWnd(pParent)
{
    // A virtual call made during construction does not reach a derived override, and the qualified
    // name makes that plain. With a null menu this does nothing, and the menu can follow later.
    CBasePlaybackDisplayWnd::SetPlaybackMenu(pPlaybackMenu);
    // The menu, the wheel and the temperature lookup find this delegate by DrawType::DigitalZoom,
    // so it must be registered before any of them runs.
    AddDrawDelegate(new CDigitalZoomDelegate(this));
    // The controller's eagle signal arrives in two hops: SetController ties it to
    // OnResetEagleState, which emits the signal connected here.
    connect(this, &CBasePlayDisplayWnd::SignalPlaybackEagleStateChanged, this,
            &CBasePlaybackDisplayWnd::OnPlaybackEagleStateChanged);
    connect(this, &CBasePlayDisplayWnd::SignalPlaybackDisplayWndSizeChanged, this,
            &CBasePlaybackDisplayWnd::OnPlaybackDisplayWndSizeChanged);
    // Qt delivers touch events only to widgets with this attribute; without it event() would not
    // see a pinch.
    setAttribute(Qt::WA_AcceptTouchEvents);
}

// The object is stored first and then read back through the cast. One of another class therefore
// stays stored but is neither bound nor connected, and CameraController() yields null.
void CBasePlaybackDisplayWnd::SetController(QObject* pController)
{
    CBasePlayDisplayWnd::SetController(pController);
    Controller* pCameraController = CameraController();
    if (!pCameraController)
        return;
    pCameraController->SetPlayWnd(this);
    // The menu may still be null here; SetPlaybackMenu repeats the binding once there is one.
    pCameraController->BindToolBar(m_pPlaybackMenu);
    // Neither the zoom nor an open drawing is carried over: a change of file resets the former,
    // and a stop closes the latter.
    connect(pCameraController, &Controller::SignalSwitchFile, this,
            &CBasePlaybackDisplayWnd::OnResetDigitalZoomState);
    connect(pCameraController, &Controller::SignalPlaybackStopped, this,
            &CBasePlayDisplayWnd::OnCloseAllDraw);
    connect(pCameraController, &Controller::SignalEagleStateChanged, this,
            &CBasePlayDisplayWnd::OnResetEagleState);
}

// Replaces the menu. The old connections go before the new ones are made, so setting the same menu
// twice still runs a choice once.
void CBasePlaybackDisplayWnd::SetPlaybackMenu(CPlaybackMenuManager* pPlaybackMenu)
{
    if (!pPlaybackMenu)
        return;
    constexpr auto signal = &CPlaybackMenuManager::SignalPlaybackMenuTriggered;
    constexpr auto slot = &CBasePlaybackDisplayWnd::OnBasePlaybackDisplayMenu;
    constexpr auto opening = &CPlaybackMenuManager::SignalPrecisePositionAboutToShow;
    constexpr auto answer = &CBasePlaybackDisplayWnd::OnPrecisePositionAboutToShow;
    // The pointer turns null when the old menu is deleted, and Qt has then dropped its connections
    // already.
    if (m_pPlaybackMenu) {
        disconnect(m_pPlaybackMenu, signal, this, slot);
        disconnect(m_pPlaybackMenu, opening, this, answer);
    }
    SetMenu(pPlaybackMenu);
    m_pPlaybackMenu = pPlaybackMenu;
    connect(pPlaybackMenu, signal, this, slot);
    // Direct: the calendar must know the moment before it is drawn.
    connect(pPlaybackMenu, opening, this, answer, Qt::DirectConnection);
    // Covers the case where the controller was set before the menu; SetController covers the other
    // order.
    if (Controller* pController = CameraController())
        pController->BindToolBar(pPlaybackMenu);
}

CPlaybackMenuManager* CBasePlaybackDisplayWnd::GetPlaybackMenu() const
{
    return m_pPlaybackMenu;
}

// The cast is made afresh on each call, so the result follows a replaced controller and turns null
// once the controller is deleted.
CBaseCameraPlaybackController* CBasePlaybackDisplayWnd::CameraController() const
{
    return ControllerAs<Controller>();
}

void CBasePlaybackDisplayWnd::OnBasePlaybackDisplayMenu(
    const PlaybackMenuParam& struPlaybackMenuParam)
{
    if (!CameraController())
        return;
    // One reference serves the whole choice. A branch that runs a dialog must guard the controller
    // itself if it uses it afterwards, since the dialog's event loop may delete it.
    Controller& controller = *CameraController();

    using Type = PlaybackActionType;
    switch (struPlaybackMenuParam.uiType) {
    case Type::ReversePlay:
        PlayBackwards(controller);
        break;
    case Type::SequencePlay:
        // True also means that the pane and the controller outlived the question, so the reference
        // can still be used.
        if (LeaveSyncPlayback(controller))
            PlayForwards(controller);
        break;
    case Type::Pause:
        // The menu may have been open while the playback ended.
        if (controller.IsPlaybacking())
            controller.Pause(!controller.IsPause());
        break;
    case Type::Stop:
        controller.StopPlayback();
        break;
    case Type::Fast:
        controller.Fast();
        break;
    case Type::Slow:
        controller.Slow();
        break;
    case Type::ReverseSingleFrame:
    case Type::SingleFrame:
        controller.Frame();
        break;
    // The same entry opens and closes the zoom. Opening it closes whichever other delegate was
    // drawing.
    case Type::DigitalZoom:
        if (IsDrawOpened(DrawType::DigitalZoom))
            CloseDraw(DrawType::DigitalZoom);
        else
            OpenDraw(DrawType::DigitalZoom);
        break;
    case Type::QuickAddTag:
        // The braces give the tag an empty name; InsertTag drops a time below zero.
        InsertTag(controller.GetOSDTime(), {});
        break;
    case Type::CustomAddTag:
        AddCustomTag(controller);
        break;
    case Type::EditTag:
        ShowTagEditor();
        break;
    case Type::ConvertPlay:
        controller.ConvertPlayback(struPlaybackMenuParam.iResolution,
                                   struPlaybackMenuParam.iBitRate, struPlaybackMenuParam.iFrameRate,
                                   controller.GetOSDTime());
        break;
    case Type::TemperatureDisplay:
        controller.SetTemperatureDisplay(!controller.IsTemperatureDisplay());
        // The state is read back from the controller instead of assumed, so the menu shows what
        // the controller really took on.
        if (m_pPlaybackMenu)
            m_pPlaybackMenu->SetTemperatureState(controller.IsTemperatureDisplay());
        break;
    case Type::PrecisePosition:
        SetPrecisePosition(controller, struPlaybackMenuParam.dtPrecisePosition);
        break;
    case Type::Snapshot:
        // The controller shows the notice.
        controller.Snapshot();
        break;
    case Type::PrintSnapshot:
        PrintSnapshot(controller);
        break;
    case Type::EmailSnapshot:
        EmailSnapshot(controller);
        break;
    case Type::CustomSnapshot:
        controller.CustomSnapshot();
        break;
    case Type::Record:
        if (controller.IsClips())
            controller.StopClips();
        else
            controller.StartClips();
        break;
    case Type::Sound:
        if (controller.IsOpenSound())
            controller.CloseSound();
        else
            controller.OpenSound();
        break;
    case Type::PanoramicView:
        SwitchPanoramicView(controller);
        break;
    default:
        break;
    }
}

// The coordinator is held as a QObject so that QPointer notices its deletion. The dynamic_cast
// then crosses over to the interface and gives null for a null pointer.
ISyncPlaybackCoordinator* CBasePlaybackDisplayWnd::RunningCoordinator() const
{
    auto* pCoordinator = dynamic_cast<ISyncPlaybackCoordinator*>(m_pSyncCoordinator.data());
    return pCoordinator && pCoordinator->IsSyncPlaybackOn() ? pCoordinator : nullptr;
}

// No question is put when nothing plays in step or when the camera can join in; both return true
// at once.
bool CBasePlaybackDisplayWnd::LeaveSyncPlayback(Controller& controller)
{
    if (!RunningCoordinator()
        || CPlaybackAbilityManager::IsSupportSyncPlayback(controller.GetCameraStruct())) {
        return true;
    }
    using Tesselkit::CWarningDlg;
    // The question runs its own event loop, in which the pane or the controller may be deleted.
    // Both are therefore tested before a member is touched again.
    const QPointer<QObject> pThis = this;
    const QPointer<QObject> pController = &controller;
    const int iAnswer =
        CWarningDlg::CheckMessageInfo(tr("Information"),
                                      tr("The camera is not support synchronous playback.")
                                          + tr("Do you want to stop synchronous playback?"),
                                      this);
    if (iAnswer == CWarningDlg::Declined || !pThis || !pController)
        return false;
    // Looked up again, because synchronous playback may have ended while the question was open.
    if (ISyncPlaybackCoordinator* pCoordinator = RunningCoordinator())
        pCoordinator->StopSyncPlayback();
    return true;
}

void CBasePlaybackDisplayWnd::SetPrecisePosition(Controller& controller,
                                                 const QDateTime& dtPosition)
{
    // An invalid date would still convert to a number and cause a seek nobody chose.
    if (!dtPosition.isValid())
        return;
    if (ISyncPlaybackCoordinator* pCoordinator = RunningCoordinator())
        pCoordinator->SetSyncPlaybackTime(dtPosition.toSecsSinceEpoch());
    else
        controller.SetPlaybackTime(dtPosition.toSecsSinceEpoch());
}

void CBasePlaybackDisplayWnd::OnPrecisePositionAboutToShow()
{
    const Controller* pController = CameraController();
    // Both -1, used here for no controller, and 0 fail the test below, so the calendar is set from
    // 1 second after the epoch onwards.
    const time_t tPlaying = pController ? pController->GetOSDTime() : -1;
    // Without a playback the calendar keeps what it showed last.
    if (m_pPlaybackMenu && tPlaying > 0)
        m_pPlaybackMenu->SetPlayingMoment(QDateTime::fromSecsSinceEpoch(tPlaying));
}

void CBasePlaybackDisplayWnd::PrintSnapshot(Controller& controller)
{
    // GetLastSnapshotPath() names the latest picture, so it may be used only after a snapshot
    // succeeded; otherwise an older one could be printed.
    if (controller.Snapshot()) {
        CSnapshotDialogs::Print(this, controller.GetCameraStruct().strName,
                                controller.GetLastSnapshotPath(), QDateTime::currentDateTime());
    }
}

void CBasePlaybackDisplayWnd::EmailSnapshot(Controller& controller)
{
    // The order matters: the right is checked only during a playback, and the picture is taken
    // only once the right is there. A refused user gets the message and no snapshot.
    if (controller.IsPlaybacking()
        && Strativa::ClientController()->CheckOtherOperRight(
            ovraclient::Right::SendEmail, window(), ovraclient::ShowNoPrivilegeWay::Message)
        && controller.Snapshot()) {
        CSnapshotDialogs::Email(this, controller.GetCameraStruct().strName,
                                controller.GetLastSnapshotPath());
    }
}

void CBasePlaybackDisplayWnd::SwitchPanoramicView(Controller& controller)
{
    if (!IsSupportFishEyeAndEagle()) {
        Tesselkit::CScopedDialog(new Tesselkit::CWarningExDlg(this, true, QPixmap()))->exec();
        return;
    }
    // The controller's state decides the direction of the switch. The new state is stored by
    // OpenEagleEye or CloseEagleEye when the controller's eagle signal arrives.
    m_bEagleEye = controller.IsEagleEyeEnabled();
    controller.SetEagleEyeState(!m_bEagleEye);
}

// With a Win64 engine library the camera itself is asked; otherwise the answer depends on the
// Direct3D library being present. The null test comes first because the Win64 branch uses the
// controller.
bool CBasePlaybackDisplayWnd::IsSupportFishEyeAndEagle() const
{
    const Controller* pController = CameraController();
    if (!pController)
        return false;
    if (Sonavi::SonaviLibVersion().find("Win64") != std::string::npos)
        return pController->GetPlaybackCamera()->IsSupportFishEyeAndEagleFuc();
    return Tesselkit::IsContainD3DDLL();
}

} // namespace OvraPlayWindow
