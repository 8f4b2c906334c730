#pragma once

class QWidget;

namespace ovraclient {
class ICamera;
struct CameraStruct;
} // namespace ovraclient

namespace OvraPlayWindow {

/// The operator's rights in playback. With `bShow` the client tells him of a refusal; without a
/// camera the answer is a silent no.
class CPlaybackPermission
{
public:
    static bool CheckPlaybackRight(const ovraclient::CameraStruct& struCamera, QWidget* pParent,
                                   bool bShow);
    static bool CheckClipRight(const ovraclient::CameraStruct& struCamera, QWidget* pParent,
                               bool bShow);
    static bool CheckSnapshotRight(const ovraclient::CameraStruct& struCamera, QWidget* pParent,
                                   bool bShow);
    /// The right to download.
    static bool CheckCameraRight(const ovraclient::ICamera* pCamera, QWidget* pParent, bool bShow);
};

} // namespace OvraPlayWindow
