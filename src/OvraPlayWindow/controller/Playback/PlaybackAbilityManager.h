#pragma once

#include "Tesselkit/UiSingleton.h"
#include "ovraclient/Records.h"

#include <QList>

namespace Replora {
class CPlaybackCamera;
}

namespace OvraPlayWindow {

/// Knows which engines play in reverse, which only one in the process may. GUI thread only.
class CPlaybackAbilityManager : public Tesselkit::CUiSingleton<CPlaybackAbilityManager>
{
public:
    void AddReversePlayback(const Replora::CPlaybackCamera* pEngine);
    void RemoveReversePlayback(const Replora::CPlaybackCamera* pEngine);
    bool HasReversePlayback() const { return !m_listReversePlaybacks.isEmpty(); }

    static bool IsSupportSyncPlayback(const ovraclient::CameraStruct& struCamera);
    /// Asks the device whether the channel offers the panoramic view.
    static bool GetChannelInfoFlag(const ovraclient::CameraStruct& struCamera);

private:
    QList<const Replora::CPlaybackCamera*> m_listReversePlaybacks;
};

} // namespace OvraPlayWindow
