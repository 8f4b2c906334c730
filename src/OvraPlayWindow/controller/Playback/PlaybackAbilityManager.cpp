/*
 * Keeps the list of engines that play in reverse and answers two questions about a camera without
 * using that list. The engines are only compared by address and are not owned, so whoever adds one
 * has to remove it again, or `HasReversePlayback` stays true.
 */
#include "OvraPlayWindow/controller/Playback/PlaybackAbilityManager.h"

#include "OvraPlayWindow/controller/Common/CameraFacts.h"
#include "OvraPlayWindow/controller/Playback/PlaybackAbility.h"

namespace OvraPlayWindow {

void CPlaybackAbilityManager::AddReversePlayback(const Replora::CPlaybackCamera* pEngine)
{
    // One entry per engine at most, so that a single `removeOne` is enough however often it was
    // added.
    if (!m_listReversePlaybacks.contains(pEngine))
        m_listReversePlaybacks.append(pEngine);
}

void CPlaybackAbilityManager::RemoveReversePlayback(const Replora::CPlaybackCamera* pEngine)
{
    m_listReversePlaybacks.removeOne(pEngine);
}

bool CPlaybackAbilityManager::IsSupportSyncPlayback(const ovraclient::CameraStruct& struCamera)
{
    return struCamera.nStreamMode != CPlaybackAbility::ForwardOnlyStreamMode;
}

bool CPlaybackAbilityManager::GetChannelInfoFlag(const ovraclient::CameraStruct& struCamera)
{
    return HasEagleEyeAbility(struCamera.nLoginID, struCamera.nChannelNo);
}

} // namespace OvraPlayWindow
