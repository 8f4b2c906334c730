/*
 * Runs a playback from its start to its end notification. Start checks and sorts the records,
 * stores the start time in the control as a first seek and gives a player to a job. That player
 * reports back through the sink methods, and its first picture turns Opening into Playing. A stop
 * and the player's own end both lead to End, which acts once per playback, while an engine's end
 * first goes to the player as an order. Pictures and the end are handled under the recursive
 * m_mutex.
 */
#include "Replora/BasePlayback.h"

#include "Replora/Player.h"
#include "Sonavi/MediaError.h"
#include "Sonavi/Recorder.h"
#include "Sonavi/Screen.h"

#include <algorithm>

// The life of a playback: start, pictures, end.
namespace Replora {

using Sonavi::Fail;
using Sonavi::Recording;
using Sonavi::Second;
namespace MediaCode = Sonavi::MediaCode;

namespace {

bool IsEnd(PlaybackCode enumCode)
{
    return enumCode == PlaybackCode::Stopped || enumCode == PlaybackCode::Finished
           || enumCode == PlaybackCode::Failed;
}

// Expects a sorted list that is not empty. Both limits are exclusive: with records from 100 to
// 200, forward play has nothing left at 200, and reverse play nothing at 100.
bool HasRecordsFrom(const std::vector<Recording>& vcRecords, std::time_t tTime, bool bReverse)
{
    return bReverse ? tTime > vcRecords.front().tBegin : tTime < vcRecords.back().tEnd;
}

} // namespace

CBasePlayback::CBasePlayback() = default;

// Ends the job and leaves the media's observers while the members that their calls use still
// exist.
CBasePlayback::~CBasePlayback()
{
    StopPlayback();
}

bool CBasePlayback::Start(QWidget& window, const ovraclient::ICamera& camera,
                          std::vector<Recording> vcRecordings, const StartParam& param)
{
    const std::shared_ptr<Sonavi::ICameraMedia> pMedia = camera.GetMedia();
    if (!pMedia || vcRecordings.empty())
        return Fail(MediaCode::InvalidParameter);
    // Here, in HasRecordsFrom and in Seek, front and back stand for the two ends of the span,
    // which needs this order.
    std::stable_sort(vcRecordings.begin(), vcRecordings.end(),
                     [](const Recording& a, const Recording& b) { return a.tBegin < b.tBegin; });
    const std::time_t tFirst = vcRecordings.front().tBegin;
    // Keeps the upper limit from falling below the lower one, for which std::clamp is undefined.
    const std::time_t tLast = std::max(vcRecordings.back().tEnd, tFirst);
    // With records from 100 to 200, a request for 50 starts at 100, and reverse play from
    // Beginning starts at 200. A forward request for 250 becomes 200 and is then refused, as
    // nothing follows.
    const std::time_t tStart = param.bReverse && param.tStartTime == PlaybackParam::Beginning
                                   ? tLast
                                   : std::clamp(param.tStartTime, tFirst, tLast);
    if (!HasRecordsFrom(vcRecordings, tStart, param.bReverse))
        return Fail(MediaCode::NoRecords);
    // Comes after the checks, so a refused start leaves a running playback alone.
    StopPlayback();

    OpenScreen(window, camera.GetCameraStruct(), pMedia);
    SetPanoramic(param.bPanoramic);
    if (const auto& eagle = param.struEagleEye; param.bPanoramic && eagle.iOn) {
        Screen().ChangeView([&](Sonavi::View& view) {
            view.panorama.emplace().Turn({eagle.fAngleX, eagle.fAngleY, 0, eagle.fZoom});
        });
    }
    m_vcRecordings = std::move(vcRecordings);
    m_param = param;
    m_enumMode = Mode::Play;
    m_iFile = -1;
    m_pictureSize = {};
    m_pControl = std::make_shared<CPlayerControl>();
    m_pControl->WithOrders([&](PlayerOrders& orders) { orders.seek = tStart * Second; });

    // Set before the job exists, because the first picture notifies Started only if it finds
    // Opening here.
    m_enumState = State::Opening;
    Report("start-playback", {{"from", static_cast<qint64>(tStart)},
                              {"begin", static_cast<qint64>(tFirst)},
                              {"end", static_cast<qint64>(tLast)},
                              {"reverse", param.bReverse},
                              {"convert", param.bConvert}});
    Notify(PlaybackCode::Opened);
    // Registered once the control exists, which OnMediaEvent uses, and once Opened is queued, so
    // that no media event gets ahead of it.
    pMedia->Observers().Add(this);

    const bool bCloud = Camera().nDeviceType == ovraclient::DeviceType::Cloud;
    PlayerSetup setup{pMedia, m_pControl, m_vcRecordings, param, param.bReverse, bCloud};
    IPlayerSink& sink = *this;
    m_pJob = std::make_unique<Sonavi::CJob<IPlayerSink>>(
        sink, [setup = std::move(setup)](Sonavi::JobLink<IPlayerSink>& link) {
            CPlayer(link, setup).Run();
        });
    return true;
}

void CBasePlayback::StopPlayback(bool bFailed, int iErrorModule, int iErrorCode)
{
    // Not under the lock, which the player's call in flight may be waiting for.
    if (std::exchange(m_pJob, nullptr))
        Media()->Observers().Remove(this);
    End(bFailed ? PlaybackCode::Failed : PlaybackCode::Stopped, iErrorModule, iErrorCode);
}

bool CBasePlayback::Seek(std::time_t tTime)
{
    // When nothing plays, the list may be empty and must not be looked at; Command then refuses
    // the call.
    if (IsPlaybacking() && !HasRecordsFrom(m_vcRecordings, tTime, m_param.bReverse))
        return Fail(MediaCode::NoRecords);
    return Command("seek", {{"to", static_cast<qint64>(tTime)}}, [&](PlayerOrders& orders) {
        const std::time_t tInside =
            std::min(std::max(tTime, m_vcRecordings.front().tBegin), m_vcRecordings.back().tEnd);
        orders.seek = tInside * Second;
        // Moves the position at once, so that GetOSDTime need not wait for the first picture from
        // the new place.
        m_pControl->SetPosition(*orders.seek);
    });
}

std::time_t CBasePlayback::GetOSDTime() const
{
    return IsPlaybacking() ? m_pControl->GetPosition() / Second : -1;
}

int CBasePlayback::GetCurrentFileType() const
{
    return IsPlaybacking() ? m_vcRecordings[m_iFile].iKind : Sonavi::FileKind::None;
}

bool CBasePlayback::IsGetStreamFromNAS() const
{
    return GetCurrentFileType() == Sonavi::FileKind::NasContinuous
           && !m_vcRecordings[m_iFile].strPath.empty();
}

bool CBasePlayback::GetPTZInfo(Sonavi::PTZInfo& struInfo) const
{
    if (!IsPlaybacking())
        return Fail(MediaCode::NotPlaying);
    const std::optional<Sonavi::PTZInfo> pose = Media()->GetPose(m_pControl->GetPosition());
    if (pose)
        struInfo = *pose;
    return pose || Fail(MediaCode::NotSupported);
}

void CBasePlayback::OnPlayerFrame(const Sonavi::Frame& frame, int iFile, bool bShow)
{
    const std::lock_guard lock(m_mutex);
    // Stored before the state becomes Playing, so that GetCurrentFileType does not index the
    // records with the initial -1.
    const int iFileBefore = m_iFile.exchange(iFile);
    // The first picture takes the index from -1 to a real one while still Opening, which is no
    // switch; going from 0 to 1 while Playing is one.
    const bool bSwitched = IsPlaybacking() && iFileBefore != iFile;
    if (bSwitched)
        Screen().ChangeView([](Sonavi::View& view) { view.rcRegion = view.WholePicture; });
    // The first picture of another file is shown even if the player did not ask for it, because
    // the region has just been reset.
    if (bShow || bSwitched)
        Screen().Show(frame);

    if (m_enumState.exchange(State::Playing) == State::Opening)
        Notify(PlaybackCode::Started);
    else if (bSwitched)
        Notify(PlaybackCode::FileSwitched);
    const QSize size = Screen().GetFrame().GetSize();
    // Start empties the remembered size, so the first picture that has a size is notified too,
    // after Started.
    if (std::exchange(m_pictureSize, size) != size)
        Notify(PlaybackCode::PictureSizeChanged);

    // A failed write ends the clip but not the playback. StopClips takes m_mutex again, which
    // works because it is recursive.
    if (IsClips() && !Recorder().Write(frame))
        StopClips();
}

void CBasePlayback::OnPlayerEvent(PlaybackCode enumCode)
{
    Notify(enumCode);
}

void CBasePlayback::OnPlayerEnded(PlaybackCode enumCode, int iErrorModule, int iErrorCode)
{
    End(enumCode, iErrorModule, iErrorCode);
}

void CBasePlayback::OnMediaEvent(const Sonavi::MediaEvent& event)
{
    if (event.enumEngine != Sonavi::MediaEvent::Engine::Playback || m_enumState == State::Idle)
        return;
    const auto enumCode = PlaybackCode(event.iCode);
    // News other than an end is passed on directly and leaves the state as it is.
    if (!IsEnd(enumCode))
        return Notify(enumCode, event.iErrorModule, event.iErrorCode);
    // An engine that tells of its end has ended. The player winds up and reports it, so that no
    // picture of it comes after the news. The control stays while this observer is registered.
    m_pControl->WithOrders([&](PlayerOrders& orders) {
        orders.end = PlayerEnd{enumCode, event.iErrorModule, event.iErrorCode};
    });
}

void CBasePlayback::End(PlaybackCode enumCode, int iErrorModule, int iErrorCode)
{
    const std::lock_guard lock(m_mutex);
    // A stop and the player's own end can both arrive here; the first decides the code that is
    // notified, and the later one finds Idle.
    if (m_enumState == State::Idle)
        return;
    // Clip and sound are closed first, so that their notifications are queued before the one that
    // ends the playback.
    StopClips();
    CloseSound();
    Screen().Close();
    m_iSpeed = Speed::Normal;
    m_enumState = State::Idle;
    Report(enumCode == PlaybackCode::Stopped ? "stop-playback" : "playback-ended");
    Notify(enumCode, iErrorModule, iErrorCode);
}

void CBasePlayback::Notify(PlaybackCode enumCode, int iErrorModule, int iErrorCode,
                           const Sonavi::VideoFileInfo& struFile)
{
    CPlaybackObserver::Param param;
    param.enumCode = enumCode;
    param.struCamera = Camera();
    param.bReverse = m_param.bReverse;
    param.struFile = struFile;
    param.iErrorModule = iErrorModule;
    param.iErrorCode = iErrorCode;
    PostNotification(std::move(param));
}

} // namespace Replora
