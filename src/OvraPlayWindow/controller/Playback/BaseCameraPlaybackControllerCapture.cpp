/*
 * Takes snapshots and clips and controls the sound of the running playback. Snapshots and clips
 * pass the same gates in order: the right, the free space, a playing engine and then the engine's
 * own answer. Lack of space and a refusal by the engine are shown to the operator, while an engine
 * that is not playing just yields false.
 */
#include "OvraPlayWindow/controller/Playback/BaseCameraPlaybackController.h"

#include "OvraPlayWindow/controller/Common/SnapshotDialogs.h"
#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientController.h"
#include "Strativa/SystemStatusMonitor.h"
#include "Tesselkit/Text.h"

using Tesselkit::ConvertToUnicode;

// Snapshots, clips and sound.
namespace OvraPlayWindow {

bool CBaseCameraPlaybackController::Snapshot()
{
    if (!TakeSnapshot())
        return false;
    AnnounceSnapshot(m_struCamera);
    return true;
}

bool CBaseCameraPlaybackController::CustomSnapshot()
{
    // The picture is taken before the dialog opens, so cancelling it gives false, with no notice
    // and no log entry, although a picture was taken.
    if (!TakeSnapshot())
        return false;

    // While the dialog is open, another camera may take over or the window may go.
    const ovraclient::CameraStruct struCamera = m_struCamera;
    const QPointer pAlive(this);
    const std::optional<std::string> path =
        CSnapshotDialogs::Rename(ParentWindow(), tr("Custom Snap Name"), GetLastSnapshotPath());
    // The test of pAlive has to come before any use of a member, since the dialog's event loop may
    // have deleted this object.
    if (!path || !pAlive)
        return false;
    // AnnounceSnapshot reads the path back from the engine, so the new one must be set first.
    m_pEngine->SetLastSnapshotPath(*path);
    AnnounceSnapshot(struCamera);
    return true;
}

bool CBaseCameraPlaybackController::TakeSnapshot()
{
    if (!CheckSnapshotRight(m_struCamera, ParentWindow(), true))
        return false;
    if (!Strativa::SystemStatusMonitor()->IsSnapshotSpaceEnough()) {
        ShowInsufficientSpace();
        return false;
    }
    // The test for playing comes first so that Check, which would show the last error, is not
    // reached without a playback.
    return IsPlaybacking() && Check(m_pEngine->Snapshot(), tr("Snapshot failed!"));
}

void CBaseCameraPlaybackController::AnnounceSnapshot(const ovraclient::CameraStruct& struCamera)
{
    const std::string strPath = GetLastSnapshotPath();
    Strativa::InformationMgr()->ShowSnapshotAtScreenRightBottom(ConvertToUnicode(strPath),
                                                                ParentWindow());
    Strativa::ClientController()->WriteSnapshotLog(ovraclient::LogType::PlaybackSnapshot,
                                                   struCamera, strPath);
}

bool CBaseCameraPlaybackController::StartClips()
{
    if (!CheckClipRight(m_struCamera, ParentWindow(), true))
        return false;
    if (!Strativa::SystemStatusMonitor()->IsRecordSapceEnough()) {
        ShowInsufficientSpace();
        return false;
    }
    // A second start during a clip answers false without a message and leaves the running clip
    // alone.
    return IsPlaybacking() && !IsClips()
           && Check(m_pEngine->StartClips(), tr("start recording failed."));
}

bool CBaseCameraPlaybackController::OpenSound()
{
    return IsPlaybacking() && Check(m_pEngine->OpenSound(), tr("open sound failed."));
}

bool CBaseCameraPlaybackController::SetVolume(std::uint16_t uVolume)
{
    return IsPlaybacking() && Check(m_pEngine->SetVolume(uVolume), tr("set volume failed."));
}

} // namespace OvraPlayWindow
