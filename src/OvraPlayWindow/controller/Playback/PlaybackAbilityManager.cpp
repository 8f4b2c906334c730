#include "OvraPlayWindow/controller/Playback/PlaybackAbilityManager.h"

#include "Featrin/ChannelAbilities.h"
#include "OvraPlayWindow/controller/Playback/PlaybackAbility.h"

namespace OvraPlayWindow {

void CPlaybackAbilityManager::AddReversePlayback(const Replora::CPlaybackCamera* pEngine)
{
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
    Featrin::ChannelInfoAbility ability;
    unsigned int uError = 0;
    return Featrin::ChannelInfoAbility::GetChannelInfoAbility(ability, uError, struCamera.nLoginID,
                                                              struCamera.nChannelNo)
           && ability.bEagleEye;
}

} // namespace OvraPlayWindow
