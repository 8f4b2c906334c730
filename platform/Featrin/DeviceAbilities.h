#pragma once

#include <string>
#include <vector>

// What a device says of itself as a whole. A query that fails leaves its record alone and a
// `Sarnic::Error` in `uError`.
namespace Featrin {

struct BasicCapability
{
    static bool GetBasicCapability(BasicCapability& capability, unsigned int& uError, int iLoginID);
    /// From the cache; false when it has no such entry.
    static bool GetIsSupper3DPTZAbility(bool& bSupport, const std::string& strPluginID,
                                        const std::string& strGUID);
    static void SaveIsSupper3DPTZAbility(bool bSupport, const std::string& strPluginID,
                                         const std::string& strGUID);

    bool bSupport3DPTZ = false;
    bool bSmartSearch = false;
};

/// A resolution into which the device converts a playback.
struct VideoResolutionEntryOfPlayConvert
{
    int iResolution = 0;
    std::string strName;
    std::vector<int> vcFrameRates;
    /// Whether the bitrate is one of `vcBitrates`, or any number between the bounds.
    bool bBitrateList = false;
    std::vector<int> vcBitrates;
    int iMinBitrate = 0;
    int iMaxBitrate = 0;
    int iDefaultBitrate = 0;
};

/// The traits of people that recordings can be searched for.
struct HumanFeature
{
    std::vector<std::string> vcTraits;
};

/// The same for things.
struct ObjectFeature
{
    std::vector<std::string> vcTraits;
};

struct RecordAbility
{
    static bool GetRecordAbility(RecordAbility& ability, unsigned int& uError, int iLoginID);

    bool bTags = false;
    bool bConvert = false;
    bool bBehaviourSearch = false;
    bool bFaceSearch = false;
    bool bDrawFrame = false;
    std::vector<VideoResolutionEntryOfPlayConvert> vcConvertResolutions;
    HumanFeature struBehaviourHuman;
    ObjectFeature struBehaviourObject;
    HumanFeature struFaceHuman;
    ObjectFeature struFaceObject;
};

struct NetworkCap
{
    bool bSupportCheckInfo = false;
};

struct CheckInfoCfg
{
    std::string strChallenge;
    /// The SHA-256, in hex, of the challenge's first 32 characters followed by the stream key.
    std::string strDigest;
};

struct ResponseStatus
{
    unsigned int uError = 0;
};

/// The check of a stream key against the device, which never sees the key.
struct ConfigCapXML
{
    static bool GetCheckInfoCfg(NetworkCap& capability, int iLoginID);
    /// False with `Sarnic::Error::WrongStreamKey` when the digest is not that of the device's key.
    static bool SetCheckInfoCfg(const CheckInfoCfg& config, ResponseStatus& status, int iLoginID);
};

} // namespace Featrin
