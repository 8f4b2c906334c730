/*
 * Asks a device for the abilities of one channel. Each query names its document and gives
 * ReadDocument a function that copies the wanted values from the root node into the caller's
 * record. Records are written only in these functions, which is how a failed query leaves them
 * alone. None of the queries saves to the cache; that is left to the caller.
 */
#include "Featrin/ChannelAbilities.h"

#include "Featrin/Document.h"
#include "Featrin/Node.h"

namespace Featrin {

bool EventAbility::GetEventAbility(EventAbility& ability, unsigned int& uError, int iLoginID,
                                   int iChannel)
{
    return ReadDocument(Document::Event, iLoginID, iChannel, uError, [&](const CNode& root) {
        // Sets the same Track that GetTrackAbility and SaveTrackAbility exchange with the cache,
        // so a caller can pass it straight on.
        ability.struTrack.bSupport = root.Flag("track");
    });
}

bool ChannelInfoAbility::GetChannelInfoAbility(ChannelInfoAbility& ability, unsigned int& uError,
                                               int iLoginID, int iChannel)
{
    return ReadDocument(Document::ChannelInfo, iLoginID, iChannel, uError,
                        [&](const CNode& root) { ability.bEagleEye = root.Flag("eagleEye"); });
}

bool DynChannelAbility::GetDynChannelAbility(DynChannelAbility& ability, unsigned int& uError,
                                             int iLoginID, int iChannel)
{
    return ReadDocument(Document::DynChannel, iLoginID, iChannel, uError,
                        [&](const CNode& root) { ability.bSupport3DPTZ = root.Flag("ptz3D"); });
}

bool FishEyeAbility::GetFishEyeAbility(FishEyeAbility& ability, unsigned int& uError, int iLoginID,
                                       int iChannel)
{
    return ReadDocument(Document::FishEye, iLoginID, iChannel, uError,
                        [&](const CNode& root) { ability.bFishEye = root.Flag("supported"); });
}

bool ChannelInputAbility::GetChannelInputAbility(ChannelInputAbility& ability, unsigned int& uError,
                                                 int iLoginID, int iChannel)
{
    return ReadDocument(Document::ChannelInput, iLoginID, iChannel, uError, [&](const CNode& root) {
        // Replaces the whole element, so no input types from an earlier query remain.
        ability.struInputTypes = OptElement<std::string>(root.Get());
    });
}

} // namespace Featrin
