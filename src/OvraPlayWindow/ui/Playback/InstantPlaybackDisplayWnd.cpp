/*
 * A playback pane that brings its own controller and offers it to its surroundings as plain calls
 * and signals. The constructor creates the controller, lets the base class wire it up and then
 * forwards its signals, merging or translating some of them. Calls go the other way through a cast
 * made each time, so without a fitting controller they do nothing or return false or 0. The
 * destructor takes the parts down in a fixed order, because controller, engine and zoom delegate
 * still refer to one another.
 */
#include "OvraPlayWindow/ui/Playback/InstantPlaybackDisplayWnd.h"

#include "OvraPlayWindow/controller/Event/PlaybackRemoteEvent.h"
#include "OvraPlayWindow/controller/Playback/InstantPlaybackController.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"

namespace OvraPlayWindow {

using Instant = CInstantPlaybackController;

CInstantPlaybackDisplayWnd::CInstantPlaybackDisplayWnd(CPlaybackMenuManager* pPlaybackMenu,
                                                       QWidget* pParent)
    : CBasePlaybackDisplayWnd(pPlaybackMenu, pParent)
{
    // Created as a child of this window; the destructor relies on that to find it again.
    auto* pController = new Instant(pPlaybackMenu, this);
    // The base constructor has already stored the menu, so this call can bind the toolbar as well.
    CBasePlaybackDisplayWnd::SetController(pController);

    using Wnd = CInstantPlaybackDisplayWnd;
    // Generic parameters let one helper take signals of different signatures. The receiver may
    // itself be a signal, which passes the arguments straight on.
    const auto follow = [&](auto signal, auto receiver) {
        connect(pController, signal, this, receiver);
    };
    follow(&Instant::SignalPlaySpeedChanged, &Wnd::SignalPlaySpeedChanged);
    // A failed start and a failed file search leave the window as the same signal, so listeners
    // need not tell them apart.
    follow(&Instant::SignalSignalStartPlaybackFailed, &Wnd::SignalStartPlaybackFailed);
    follow(&Instant::SignalSearchCameraFileFailed, &Wnd::SignalStartPlaybackFailed);
    follow(&Instant::SignalPlaybackStopped, &Wnd::SignalPlaybackStopped);
    follow(&Instant::SignalPlaybackStarted, &Wnd::SignalPlaybackStarted);
    follow(&Instant::SignalRecordChanged, &Wnd::SignalRecordChanged);
    follow(&Instant::SignalPictureSizeChanged, &Wnd::SignalScaleTypeChanged);
    follow(&Instant::SignalPlaybackEvent, &Wnd::OnPlaybackEvent);
    follow(&Instant::SignalInitPlayState, &Wnd::OnHideAllAction);
    follow(&Instant::SignalSkylumePlayException, &Wnd::SignalSkylumePlayException);
    follow(&Instant::SignalSkylumeStreamKeyInput, &Wnd::SignalSkylumeStreamKeyInput);
    // The base constructor registered the delegate, so the lookup finds it here.
    connect(GetDrawDelegate(DrawType::DigitalZoom), &CAbstractDrawDelegate::SignalDrawDigitalZoom,
            pController, &Instant::OnDrawDigitalZoom);
}

CInstantPlaybackDisplayWnd::~CInstantPlaybackDisplayWnd()
{
    // Left to the order of the children, the delegate would go while the engine still calls it, and
    // the controller's last signals would reach what remains of this window.
    OnCloseAllDraw();
    // Searched among the children instead of taken from GetController(), since SetController may
    // have put another object there; the one created here must go in any case.
    if (Instant* pController = findChild<Instant*>({}, Qt::FindDirectChildrenOnly)) {
        // Must come before the delete, or signals emitted while the controller is destroyed would
        // still arrive.
        disconnect(pController, nullptr, this, nullptr);
        delete pController;
    }
}

// Failure is reported twice, by the result and by the signal. A controller of another class counts
// as failure too.
bool CInstantPlaybackDisplayWnd::StartInstantPlayback(ovraclient::ICamera* pCamera, time_t tmBegin,
                                                      time_t tmEnd, time_t tmPlay)
{
    auto* pController = ControllerAs<Instant>();
    if (pController && pController->StartInstantPlayback(this, pCamera, tmBegin, tmEnd, tmPlay))
        return true;
    emit SignalStartPlaybackFailed();
    return false;
}

void CInstantPlaybackDisplayWnd::StopInstantPlayback()
{
    if (auto* pController = ControllerAs<Instant>())
        pController->StopInstantPlayback();
}

bool CInstantPlaybackDisplayWnd::IsInstantPlaybacking() const
{
    auto* pController = ControllerAs<Instant>();
    return pController && pController->IsInstantPlaybacking();
}

bool CInstantPlaybackDisplayWnd::IsSupportReversePlayback() const
{
    auto* pController = ControllerAs<Instant>();
    return pController && pController->IsSupportReversePlayback();
}

void CInstantPlaybackDisplayWnd::SetPlaybackTime(time_t tmTime)
{
    if (auto* pController = ControllerAs<Instant>())
        pController->SetPlaybackTime(tmTime);
}

bool CInstantPlaybackDisplayWnd::GetPictureSize(unsigned int& uWidth, unsigned int& uHeight)
{
    // Asks for the camera controller only, not the instant one, so this and the calls below work
    // with any controller of that base class.
    if (!CameraController() || !CameraController()->GetPictureSize(uWidth, uHeight))
        return false;
    // The controller has scaled the rules to the picture, but they are pressed in the pane.
    OnPlaybackDisplayWndSizeChanged();
    return true;
}

int CInstantPlaybackDisplayWnd::GetPlaybackSpeed() const
{
    // 0 stands for no controller here.
    return CameraController() ? CameraController()->GetPlaybackSpeed() : 0;
}

bool CInstantPlaybackDisplayWnd::IsClips() const
{
    return CameraController() && CameraController()->IsClips();
}

bool CInstantPlaybackDisplayWnd::Snapshot()
{
    return CameraController() && CameraController()->Snapshot();
}

bool CInstantPlaybackDisplayWnd::IsOpenSound() const
{
    return CameraController() && CameraController()->IsOpenSound();
}

bool CInstantPlaybackDisplayWnd::OpenSound()
{
    return CameraController() && CameraController()->OpenSound();
}

void CInstantPlaybackDisplayWnd::CloseSound()
{
    if (CameraController())
        CameraController()->CloseSound();
}

std::uint16_t CInstantPlaybackDisplayWnd::GetVolume() const
{
    // A result of 0 can mean silence or no controller.
    return CameraController() ? CameraController()->GetVolume() : 0;
}

bool CInstantPlaybackDisplayWnd::SetVolume(std::uint16_t uVolume)
{
    return CameraController() && CameraController()->SetVolume(uVolume);
}

// Translates the controller's sound events into this window's signals; other event types are
// ignored.
void CInstantPlaybackDisplayWnd::OnPlaybackEvent(const CPlaybackRemoteEvent& eventPlayback)
{
    switch (eventPlayback.GetEventType()) {
    case PlaybackEventType::SoundOpened:
        emit SignalSoundChanged(true);
        break;
    case PlaybackEventType::SoundClosed:
        emit SignalSoundChanged(false);
        break;
    case PlaybackEventType::VolumeChanged:
        // The new volume is read from the controller, whereas the enabled state below comes from
        // the event itself.
        emit SignalSoundValueChanged(GetVolume());
        break;
    case PlaybackEventType::SoundEnableChanged:
        emit SignalSoundEnable(eventPlayback.IsSoundEnable());
        break;
    default:
        break;
    }
}

void CInstantPlaybackDisplayWnd::OnHideAllAction()
{
    // The window may have been built without a menu, or the menu may have been deleted since.
    if (CPlaybackMenuManager* pMenu = GetPlaybackMenu())
        pMenu->SetAllActionVisible(false);
}

} // namespace OvraPlayWindow
