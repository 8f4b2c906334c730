/*
 * Maps each playback action to one right of the client and asks the client controller for it. The
 * public methods differ only in the right they pass to `Check`, which holds the common rules.
 */
#include "OvraPlayWindow/controller/Playback/PlaybackPermission.h"

#include "Strativa/PublicClientController.h"
#include "ovraclient/Camera.h"

using namespace ovraclient;

namespace OvraPlayWindow {

namespace {

bool Check(Right enumRight, const CameraStruct& struCamera, QWidget* pParent, bool bShow)
{
    const auto enumWay = bShow ? ShowNoPrivilegeWay::Message : ShowNoPrivilegeWay::Silent;
    // The id is tested first, so a camera record without a valid id is refused before the
    // controller is reached, and no message appears even with `bShow`.
    return struCamera.nCameraID != InvalidID
           && Strativa::ClientController()->CheckCameraOperRight(
               enumRight, struCamera.nCameraID, struCamera.strName, pParent, enumWay);
}

} // namespace

bool CPlaybackPermission::CheckPlaybackRight(const CameraStruct& struCamera, QWidget* pParent,
                                             bool bShow)
{
    return Check(Right::Playback, struCamera, pParent, bShow);
}

bool CPlaybackPermission::CheckClipRight(const CameraStruct& struCamera, QWidget* pParent,
                                         bool bShow)
{
    return Check(Right::Clip, struCamera, pParent, bShow);
}

bool CPlaybackPermission::CheckSnapshotRight(const CameraStruct& struCamera, QWidget* pParent,
                                             bool bShow)
{
    return Check(Right::Snapshot, struCamera, pParent, bShow);
}

bool CPlaybackPermission::CheckCameraRight(const ICamera* pCamera, QWidget* pParent, bool bShow)
{
    // The null test must come first, since the camera's record is read through the pointer.
    return pCamera && Check(Right::Download, pCamera->GetCameraStruct(), pParent, bShow);
}

} // namespace OvraPlayWindow
