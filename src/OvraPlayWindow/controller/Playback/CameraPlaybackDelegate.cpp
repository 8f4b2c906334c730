/*
 * Shows a notice with the camera's name when its playback has finished, and ignores the other
 * events.
 */
#include "OvraPlayWindow/controller/Playback/CameraPlaybackDelegate.h"

#include "OvraPlayWindow/controller/Event/PlaybackRemoteEvent.h"
#include "Strativa/InformationMgr.h"
#include "Tesselkit/Text.h"
#include "Tesselkit/Utility.h"

namespace OvraPlayWindow {

void CCameraPlaybackDelegate::HandlePlaybackEvent(const CPlaybackRemoteEvent& event)
{
    if (event.GetEventType() != PlaybackEventType::Finished)
        return;
    // The name must become a `QString` before the translated text can be joined to it.
    const QString strName = Tesselkit::ConvertToUnicode(event.GetCameraStruct().strName);
    Strativa::InformationMgr()->ShowInfoAtRightBottomANDAddEvent(
        strName + ' ' + tr("Playback complete."), Tesselkit::GetParentWindow(this));
}

} // namespace OvraPlayWindow
