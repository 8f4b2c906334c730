/*
 * Collects what a camera's device can do in playback into one record that the getters then read.
 * `UpdateAbility` empties that record and refills it step by step, and a query that fails leaves
 * the defaults of its fields in place. The camera's own login is asked first; the login of the
 * device with the camera's GUID may then add to the merged flags and replace the searchable
 * features.
 */
#include "OvraPlayWindow/controller/Playback/PlaybackAbility.h"

#include "Featrin/ChannelAbilities.h"
#include "Sarnic/SarnicSDK.h"
#include "Strativa/PublicClientController.h"
#include "ovraclient/Device.h"

#include <algorithm>

using namespace ovraclient;

namespace OvraPlayWindow {

namespace {

// Must stay in ascending order, because `IsListedDeviceModelCode` does a binary search on it.
constexpr int ListedDeviceModels[] = {2,    18,   61,   66,   67,   87,   88,   93,   94,   118,
                                      119,  171,  172,  2020, 2100, 2102, 2104, 2106, 2108, 2405,
                                      2406, 2407, 2408, 2501, 2502, 2503, 2504, 2601, 6301, 6302};

CPlaybackAbility::MountMode ToMountMode(std::uint8_t byMount)
{
    switch (byMount) {
    case SARNIC_FISHEYE_CONFIG::Ceiling:
        return CPlaybackAbility::MountCeiling;
    case SARNIC_FISHEYE_CONFIG::Table:
        return CPlaybackAbility::MountTable;
    case SARNIC_FISHEYE_CONFIG::Wall:
        return CPlaybackAbility::MountWall;
    default:
        return CPlaybackAbility::MountUnknown;
    }
}

} // namespace

void CPlaybackAbility::UpdateAbility(const CameraStruct& struCamera, QWidget*)
{
    m_struAbility = {};
    if (struCamera.nCameraID == InvalidID)
        return;

    m_struAbility.bListedModel = IsListedDeviceModelCode(struCamera.nDeviceClass);
    m_bCloudCamera = struCamera.nDeviceType == DeviceType::Cloud;
    // A cloud camera gets only the listed-model flag. No device is asked, and the rest, reverse
    // playback included, stays off.
    if (m_bCloudCamera)
        return;
    ReadRecordAbilities(struCamera);
    if (struCamera.nLoginID != NoLogin)
        ReadFishEye(struCamera);
}

void CPlaybackAbility::Reset()
{
    m_struAbility = {};
    m_struFeatures = {};
}

bool CPlaybackAbility::IsListedDeviceModelCode(int iDeviceClass)
{
    return std::binary_search(std::begin(ListedDeviceModels), std::end(ListedDeviceModels),
                              iDeviceClass);
}

void CPlaybackAbility::ReadRecordAbilities(const CameraStruct& struCamera)
{
    // Comes from the camera's data alone, so it is set before the login check and holds for a
    // camera that is not logged in.
    m_struAbility.bReverse = struCamera.nStreamMode != ForwardOnlyStreamMode;
    const int iLoginID = struCamera.nLoginID;
    // A missing login alone does not end the reading: with a GUID, the device's own login can
    // still supply the merged flags.
    if (iLoginID == NoLogin && struCamera.strDeviceGUID.empty())
        return;

    unsigned int uError = 0;
    Featrin::BasicCapability basic;
    if (Featrin::BasicCapability::GetBasicCapability(basic, uError, iLoginID))
        m_struAbility.bBasicFlag = basic.bSmartSearch;

    Featrin::RecordAbility record;
    if (Featrin::RecordAbility::GetRecordAbility(record, uError, iLoginID)) {
        m_struAbility.bTags = record.bTags;
        m_struAbility.bConvert = record.bConvert;
        // Sets the merged flags afresh, so this has to run before `MergeDeviceRecordAbility`,
        // which only adds to them.
        m_struAbility.bRecordFlag1 = m_bMergedFlag1 = record.bBehaviourSearch;
        m_struAbility.bRecordFlag2 = m_bMergedFlag2 = record.bFaceSearch;
        m_struAbility.bRecordFlag3 = record.bDrawFrame;
        m_struAbility.vecConvertResolutions = {record.vcConvertResolutions.begin(),
                                               record.vcConvertResolutions.end()};
        KeepFeatures(record);
    }

    using Featrin::ChannelInputAbility;
    ChannelInputAbility input;
    // `input` is looked at only after a successful query; a failure counts as no POS.
    m_struAbility.bPOS =
        ChannelInputAbility::GetChannelInputAbility(input, uError, iLoginID, struCamera.nChannelNo)
        && input.struInputTypes.HasOption(ChannelInputAbility::Pos);

    if (!struCamera.strDeviceGUID.empty())
        MergeDeviceRecordAbility(struCamera.strDeviceGUID);
}

void CPlaybackAbility::MergeDeviceRecordAbility(const std::string& strDeviceGUID)
{
    const IDeviceManager* pDevices = Strativa::ClientController()->GetVelquinDeviceManager();
    DeviceStruct struDevice;
    if (!pDevices || !pDevices->GetDeviceStruct(strDeviceGUID, struDevice))
        return;

    Featrin::RecordAbility record;
    unsigned int uError = 0;
    if (!Featrin::RecordAbility::GetRecordAbility(record, uError, struDevice.nLoginID))
        return;
    // Either login is enough: false from the camera and true from the device gives true.
    // `bRecordFlag1` and `bRecordFlag2` keep the camera's own answer.
    m_bMergedFlag1 = m_bMergedFlag1 || record.bBehaviourSearch;
    m_bMergedFlag2 = m_bMergedFlag2 || record.bFaceSearch;
    KeepFeatures(record);
}

void CPlaybackAbility::KeepFeatures(const Featrin::RecordAbility& ability)
{
    // Replaces the whole set, so after a merge the features are those of the device's login and
    // not a union of both.
    m_struFeatures = {ability.struBehaviourHuman, ability.struBehaviourObject,
                      ability.struFaceHuman, ability.struFaceObject};
}

void CPlaybackAbility::ReadFishEye(const CameraStruct& struCamera)
{
    Featrin::FishEyeAbility ability;
    unsigned int uError = 0;
    if (!Featrin::FishEyeAbility::GetFishEyeAbility(ability, uError, struCamera.nLoginID,
                                                    struCamera.nChannelNo))
        return;
    m_struAbility.bFishEye = ability.bFishEye;

    // Asked even if `bFishEye` is false. If the call fails, the mount mode stays at -1, the same
    // value that `ToMountMode` gives for a byte it does not know.
    SARNIC_FISHEYE_CONFIG struConfig{};
    if (SARNIC_GetDeviceConfig(struCamera.nLoginID, Sarnic::Command::GetFishEyeConfig,
                               struCamera.nChannelNo, &struConfig, sizeof struConfig, nullptr))
        m_struAbility.iMountMode = ToMountMode(struConfig.byMount);
}

} // namespace OvraPlayWindow
