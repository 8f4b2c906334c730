/*
 * Plays recent recordings of a camera inside a live-view cell and switches the cell between the
 * live picture and the playback pane. The entry points reduce a request to a begin, an end and a
 * play time in epoch seconds, and meet in StartInstantPlayback. The pane then reports back by
 * signals: its started signal brings it to the front, and GotoLiveView is the way back.
 * m_pCurrentDisplayWnd records which of the two surfaces is shown, and the pane is null in a cell
 * that was built without playback.
 */
#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"

#include "OvraPlayWindow/controller/Common/CameraFacts.h"
#include "OvraPlayWindow/controller/Common/StreamKeyCheck.h"
#include "OvraPlayWindow/controller/LiveView/LiveViewPlaybackPlugin.h"
#include "OvraPlayWindow/ui/Bar/LiveViewEventTip.h"
#include "OvraPlayWindow/ui/Bar/StreamPlayStateBar.h"
#include "OvraPlayWindow/ui/Bar/StreamPlayStateBarSupportTimeSlider.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"
#include "OvraPlayWindow/ui/Playback/InstantPlaybackDisplayWnd.h"
#include "Sarnic/SarnicSDK.h"
#include "Sarnic/Time.h"
#include "Strativa/PublicClientController.h"

#include <QLabel>

using namespace ovraclient;
using namespace OvraPlayWindow;
using Strativa::ClientController;

namespace {

/// The span to search, and the moment from which a playback counts back.
struct RelayTimes
{
    // Seconds since the epoch. AskOwner takes three zeros together as no answer.
    std::time_t tBegin = 0;
    std::time_t tEnd = 0;
    std::time_t tNow = 0;
};

// Empty without a plugin or when it reports three zeros, which sends GotoRelayPlayback on to the
// device's clock. A single nonzero value is enough for the whole answer to be taken as it is.
std::optional<RelayTimes> AskOwner(CLiveViewPlaybackPlugin* pPlugin)
{
    if (!pPlugin)
        return std::nullopt;
    const RelayTimes times{pPlugin->GetBeginTime(), pPlugin->GetEndTime(),
                           pPlugin->GetCurrentTime()};
    if (times.tBegin == 0 && times.tEnd == 0 && times.tNow == 0)
        return std::nullopt;
    return times;
}

/// The past day by the device's clock, or by ours when that cannot be read.
RelayTimes AskDevice(const ICamera& camera)
{
    SARNIC_TIME struTime{};
    QDateTime dtNow;
    if (SARNIC_GetDeviceConfig(camera.GetLoginID(), Sarnic::Command::GetTime, Sarnic::NoChannel,
                               &struTime, sizeof struTime, nullptr)) {
        dtNow = Sarnic::FromDeviceTime(struTime);
    }
    // Invalid in two cases: the call failed and dtNow is still default-constructed, or the
    // device's answer did not make a valid date.
    if (!dtNow.isValid())
        dtNow = QDateTime::currentDateTime();
    return {dtNow.addDays(-1).toSecsSinceEpoch(), dtNow.toSecsSinceEpoch(),
            dtNow.toSecsSinceEpoch()};
}

} // namespace

// Needs the pane to have been created already, and does nothing in a cell without one.
void CStreamPlayWindow::ConnectPlayback()
{
    using Cell = CStreamPlayWindow;
    using Pane = CInstantPlaybackDisplayWnd;

    const Pane* pPane = m_pInstantPlaybackDisplayWnd;
    if (!pPane)
        return;
    connect(pPane, &Pane::SignalPlaybackStarted, this, &Cell::OnPlaybackStarted);
    connect(pPane, &Pane::SignalPlaybackStopped, this, &Cell::OnPlaybackStopped);
    connect(pPane, &Pane::SignalStartPlaybackFailed, this, &Cell::OnPlaybackFailed);
    connect(pPane, &Pane::SignalSoundChanged, this, &Cell::OnPlaybackSoundOpened);
    connect(pPane, &Pane::SignalSoundValueChanged, this, &Cell::OnPlaybackSoundValueChanged);
    connect(pPane, &Pane::SignalRecordChanged, this, &Cell::OnPlaybackRecord);
    connect(pPane, &Pane::SignalPlaySpeedChanged, this, &Cell::OnPlaybackSpeedChanged);
    connect(pPane, &Pane::SignalScaleTypeChanged, this, &Cell::OnPlaybackResolutionChanged);
    connect(pPane, &Pane::SignalSkylumeStreamKeyInput, this, &Cell::AskForPlaybackKey);
    // Only errors about the stream key open the key window; this slot ignores other exceptions.
    connect(pPane, &Pane::SignalSkylumePlayException, this, [this](int iModule, int iCode) {
        if (IsStreamKeyError(iModule, iCode))
            AskForPlaybackKey();
    });
}

// With dtTime at 12:00:00 and iRelaySeconds at 30, the span is 11:59:30 to 12:00:00 and playing
// starts at 11:59:30. A refused camera leaves the former reference time in place; an invalid
// dtTime fails only after the camera has been stored.
bool CStreamPlayWindow::GotoPlayback(ICamera* pCamera, int iRelaySeconds, const QDateTime& dtTime)
{
    if (!TakePlaybackCamera(pCamera, iRelaySeconds))
        return false;
    m_dtReferenceTime = dtTime;
    return StartPlaybackAtReference();
}

void CStreamPlayWindow::GotoRelayPlaybackOfCamera(ICamera* pCamera, int iRelaySeconds)
{
    if (TakePlaybackCamera(pCamera, iRelaySeconds))
        GotoRelayPlayback();
}

// Tests everything before it writes, so a refusal leaves the stored camera and offset as they
// were. The camera is kept by its ID and looked up again at each use, not held as a pointer.
bool CStreamPlayWindow::TakePlaybackCamera(const ICamera* pCamera, int iRelaySeconds)
{
    if (!m_pInstantPlaybackDisplayWnd || !pCamera || ClientController()->IsZeroChannel(pCamera)
        || pCamera->GetTranscoderID() != InvalidID) {
        return false;
    }
    m_idPlaybackCamera = pCamera->GetID();
    // Stored negative so that it can simply be added to a moment: 30 seconds become -30.
    m_iRelayTime = -iRelaySeconds;
    return true;
}

// Works from the stored camera, offset and reference time alone. The looked-up camera is not
// tested here because StartInstantPlayback refuses a null one.
bool CStreamPlayWindow::StartPlaybackAtReference()
{
    if (!m_dtReferenceTime.isValid())
        return false;
    const std::time_t tEnd = m_dtReferenceTime.toSecsSinceEpoch();
    const std::time_t tBegin = tEnd + m_iRelayTime;
    return StartInstantPlayback(ClientController()->GetICameraByID(m_idPlaybackCamera), tBegin,
                                tEnd, tBegin);
}

// The owner's times come first. The device is asked only when the owner has none and a camera is
// being previewed; with neither source the call fails.
bool CStreamPlayWindow::GotoRelayPlayback()
{
    ICamera* pCamera = GetPreviewCamera();
    std::optional<RelayTimes> times = AskOwner(m_pLiveViewPlaybackPlugin);
    if (!times && pCamera)
        times = AskDevice(*pCamera);
    if (!times)
        return false;
    // Reached without a preview camera only when the owner supplied the times, since AskDevice
    // needs a camera.
    if (!pCamera)
        pCamera = ClientController()->GetICameraByID(m_idPlaybackCamera);

    const std::time_t tPlay = times->tNow + m_iRelayTime;
    // The span is widened when the offset reaches back before it. With tNow at 1000, an offset of
    // -30 and tBegin at 990, tPlay is 970 and the search begins at 970 too.
    return StartInstantPlayback(pCamera, std::min(times->tBegin, tPlay), times->tEnd, tPlay);
}

// The played camera and the slider's range change only once the pane has accepted the request.
bool CStreamPlayWindow::StartInstantPlayback(ICamera* pCamera, std::time_t tBegin, std::time_t tEnd,
                                             std::time_t tPlay)
{
    if (!m_pInstantPlaybackDisplayWnd || !pCamera
        || !m_pInstantPlaybackDisplayWnd->StartInstantPlayback(pCamera, tBegin, tEnd, tPlay)) {
        return false;
    }
    m_idPlayedCamera = pCamera->GetID();
    // The slider takes whole local dates, so a span from 23:59:30 to 00:00:10 covers two days.
    m_pStateBarSupportTimeSlider->ChangeTimeRange(QDateTime::fromSecsSinceEpoch(tBegin).date(),
                                                  QDateTime::fromSecsSinceEpoch(tEnd).date());
    return true;
}

void CStreamPlayWindow::OnPlaybackStarted()
{
    // Has to come first, because RefreshPlaybackSpeed does nothing until the playback counts as
    // shown.
    ShowPlaybackPane(true);
    RefreshPlaybackSpeed();
    setCursor(Qt::ArrowCursor);
    ShowHoverControls();
    emit SignalPlayTypeChanged(true);
}

void CStreamPlayWindow::OnPlaybackStopped()
{
    // The bar took the playback's tools when the records were found. A playback that ends before
    // it was shown, such as one whose stream cannot be read or one given up for another camera,
    // must not leave them over the live video; a shown one keeps them until the live view is back.
    if (!IsPlaybackShown() && !IsPlaybacking())
        m_pStateBarSupportTimeSlider->SetPlayMode(PlayMode::LiveView, false);
}

void CStreamPlayWindow::GotoLiveView(bool bStopPlayback)
{
    if (bStopPlayback)
        StopInstantPlayback();
    // Closes the key window only if the playback had asked for it; one opened for another reason
    // stays.
    if (std::exchange(m_bAskingPlaybackKey, false))
        SetStreamKeyWindowVisible(false);

    const ICamera* pCamera = ClientController()->GetICameraByID(m_idPlaybackCamera);
    // A preview that is already running is kept; otherwise the playback's camera is started,
    // provided the user may view it.
    if (!IsLiveViewing() && CheckCameraRight(Right::LiveView, pCamera, this)) {
        StartPreview(pCamera->GetID(), Stream::Default);
        StartManualThermometry(GetLiveManualThermometryData());
    }

    ShowPlaybackPane(false);
    m_pStateBarSupportTimeSlider->SetPlayMode(PlayMode::LiveView, false);
    // Worked out only now that the live picture is back, from where the mouse is over it. A
    // default QCursor is an arrow, which remains if the controller sets nothing.
    QCursor cursor;
    m_pOnScreenPtzController->UpdateCursor(m_pLiveViewWindow->mapFromGlobal(QCursor::pos()),
                                           cursor);
    setCursor(cursor);
    emit SignalPlayTypeChanged(false);
}

void CStreamPlayWindow::ShowPlaybackPane(bool bShow)
{
    // Set before the rest, because IsPlaybackShown compares this pointer and SetRecordState below
    // depends on it.
    m_pCurrentDisplayWnd =
        bShow ? static_cast<QWidget*>(m_pInstantPlaybackDisplayWnd) : m_pLiveViewWindow;
    m_pLiveViewController->Display(!bShow);
    m_pLiveViewEventTip->setVisible(!bShow && m_pLiveViewEventTip->HasText());
    m_pLiveViewWindow->setVisible(!bShow);
    if (m_pInstantPlaybackDisplayWnd)
        m_pInstantPlaybackDisplayWnd->setVisible(bShow);
    Layout(!bShow, bShow);

    if (bShow)
        m_pStateBar->AddState(CStreamPlayStateBar::State::Playback);
    else
        m_pStateBar->RemoveState(CStreamPlayStateBar::State::Playback);
    // The record mark depends on the surface shown, so it is worked out again after the switch.
    SetRecordState();
    UpdateSoundState(IsSoundOpen());
}

void CStreamPlayWindow::StopPlayback()
{
    // Cleared first, so that GotoLiveView does not look up the former camera to start its preview
    // again.
    m_idPlaybackCamera = InvalidID;
    GotoLiveView(true);
}

void CStreamPlayWindow::StopInstantPlayback()
{
    if (m_pInstantPlaybackDisplayWnd)
        m_pInstantPlaybackDisplayWnd->StopInstantPlayback();
}

bool CStreamPlayWindow::IsPlaybacking() const
{
    return m_pInstantPlaybackDisplayWnd && m_pInstantPlaybackDisplayWnd->IsInstantPlaybacking();
}

// Tells what is in front, not what runs: a playback may be running before it is shown, and one
// that has ended stays shown until ShowPlaybackPane(false). IsPlaybacking asks the pane instead.
bool CStreamPlayWindow::IsPlaybackShown() const
{
    return m_pCurrentDisplayWnd != m_pLiveViewWindow;
}

// SetRecordState shows this as a manual recording while the playback is in front.
bool CStreamPlayWindow::IsPlaybackClips() const
{
    return m_pInstantPlaybackDisplayWnd && m_pInstantPlaybackDisplayWnd->IsClips();
}

bool CStreamPlayWindow::IsPlaybackSoundOpen() const
{
    return m_pInstantPlaybackDisplayWnd && m_pInstantPlaybackDisplayWnd->IsOpenSound();
}

bool CStreamPlayWindow::IsPlaybackZoomOpen() const
{
    // The pane needs no null test here, since it is the pane's own started signal that brings it
    // to the front.
    return IsPlaybackShown() && m_pInstantPlaybackDisplayWnd->IsDrawOpened(DrawType::DigitalZoom);
}

void CStreamPlayWindow::OnPlaybackSoundOpened(bool bOpened)
{
    // The end of a playback's sound may be reported when the live video is back.
    if (IsPlaybackShown())
        UpdateSoundState(bOpened);
    // Sent even when the bar's mark was left to the live video.
    emit SignalUpdatePlaybackSoundState();
}

void CStreamPlayWindow::RefreshPlaybackSpeed()
{
    if (IsPlaybackShown())
        m_pStateBar->SetPlaybackSpeed(m_pInstantPlaybackDisplayWnd->GetPlaybackSpeed());
}

void CStreamPlayWindow::OnPlaybackMenu(const PlaybackMenuParam& struPlaybackMenuParam)
{
    if (struPlaybackMenuParam.uiType == PlaybackActionType::Preview)
        GotoLiveView(true);
}

// Sets the flag by which GotoLiveView later knows that the window is the playback's. The key is
// asked for the camera the pane last accepted, which may differ from m_idPlaybackCamera:
// GotoRelayPlayback prefers the previewed camera, and StopPlayback clears that ID.
void CStreamPlayWindow::AskForPlaybackKey()
{
    m_bAskingPlaybackKey = true;
    SetStreamKeyWindowVisible(true, ClientController()->GetICameraByID(m_idPlayedCamera));
}
