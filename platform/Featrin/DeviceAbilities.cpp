/*
 * Asks a device for the abilities it has as a whole, hence Sarnic::NoChannel in each query, and
 * submits stream key checks. Simple records are filled flag by flag, while the record ability is
 * put together by the Read helpers from nested nodes. The key check goes to the device through
 * CallDevice and does not read a document.
 */
#include "Featrin/DeviceAbilities.h"

#include "Featrin/Document.h"
#include "Featrin/Node.h"
#include "Featrin/OptElement.h"
#include "Sarnic/Device.h"
#include "Sarnic/SarnicSDK.h"

#include <limits>

namespace Featrin {

namespace {

constexpr int NoLimit = std::numeric_limits<int>::max();

VideoResolutionEntryOfPlayConvert ReadResolution(const CNode& node)
{
    const CNode bitrate = node.Child("Bitrate");
    const Range bounds = bitrate.Bounds(NoLimit).value_or(Range{});

    VideoResolutionEntryOfPlayConvert entry;
    entry.iResolution = node.Number("value", NoLimit).value_or(0);
    entry.strName = node.Text("name");
    entry.vcFrameRates = OptElement<int>(node.Child("FrameRate").Get()).vcOptions;
    entry.vcBitrates = OptElement<int>(bitrate.Get()).vcOptions;
    // A list of bitrates takes precedence over bounds: with 512 and 1024 listed, the flag is true.
    // With only bounds of 64 to 2048 it is false, and 64 becomes the default if the device names
    // none.
    entry.bBitrateList = !entry.vcBitrates.empty();
    entry.iMinBitrate = bounds.iMin;
    entry.iMaxBitrate = bounds.iMax;
    entry.iDefaultBitrate = bitrate.Number("default", NoLimit).value_or(bounds.iMin);
    return entry;
}

std::vector<std::string> ReadTraits(const CNode& search, const char* pSubject)
{
    return OptElement<std::string>(search.Child(pSubject).Get()).vcOptions;
}

// Builds a new record from its defaults. The three searches and conversions are flagged by their
// nodes, not by their contents, so a flag can be true while its lists are empty.
RecordAbility ReadRecordAbility(const CNode& root)
{
    const CNode convert = root.Child("Convert");
    const CNode behaviour = root.Child("BehaviourSearch");
    const CNode face = root.Child("FaceSearch");

    RecordAbility ability;
    ability.bTags = root.Flag("tags");
    ability.bDrawFrame = root.Flag("drawFrame");
    ability.bConvert = bool(convert);
    for (const CNode& resolution : convert.Children("Resolution"))
        ability.vcConvertResolutions.push_back(ReadResolution(resolution));
    ability.bBehaviourSearch = bool(behaviour);
    ability.struBehaviourHuman = {ReadTraits(behaviour, "Human")};
    ability.struBehaviourObject = {ReadTraits(behaviour, "Object")};
    ability.bFaceSearch = bool(face);
    ability.struFaceHuman = {ReadTraits(face, "Human")};
    ability.struFaceObject = {ReadTraits(face, "Object")};
    return ability;
}

} // namespace

bool BasicCapability::GetBasicCapability(BasicCapability& capability, unsigned int& uError,
                                         int iLoginID)
{
    return ReadDocument(Document::Basic, iLoginID, Sarnic::NoChannel, uError,
                        [&](const CNode& root) {
                            capability.bSupport3DPTZ = root.Flag("ptz3D");
                            capability.bSmartSearch = root.Flag("smartSearch");
                        });
}

bool RecordAbility::GetRecordAbility(RecordAbility& ability, unsigned int& uError, int iLoginID)
{
    // The finished record is assigned in one go, so resolutions and traits from an earlier query
    // are replaced and do not pile up.
    return ReadDocument(Document::Record, iLoginID, Sarnic::NoChannel, uError,
                        [&](const CNode& root) { ability = ReadRecordAbility(root); });
}

bool ConfigCapXML::GetCheckInfoCfg(NetworkCap& capability, int iLoginID)
{
    // Needed by ReadDocument but not passed on: the caller learns only whether the query
    // succeeded.
    unsigned int uError = 0;
    return ReadDocument(
        Document::Network, iLoginID, Sarnic::NoChannel, uError,
        [&](const CNode& root) { capability.bSupportCheckInfo = root.Flag("keyCheck"); });
}

bool ConfigCapXML::SetCheckInfoCfg(const CheckInfoCfg& config, ResponseStatus& status, int iLoginID)
{
    const bool bAccepted = Sarnic::CallDevice({iLoginID}, [&](Sarnic::IDevice& device) {
        return device.CheckStreamKey(config.strChallenge, config.strDigest);
    });
    // Read directly after the call, before another SDK call can change it, and stored on success
    // as well. Callers should go by the returned value first.
    status.uError = SARNIC_GetLastError();
    return bAccepted;
}

} // namespace Featrin
