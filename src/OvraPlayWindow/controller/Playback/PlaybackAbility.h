#pragma once

#include "OvraPlayWindow/controller/Playback/PlaybackAbilityStruct.h"
#include "ovraclient/Records.h"

class QWidget;

namespace OvraPlayWindow {

/// What the device of the played camera can do. The basic flag is its smart search; the record
/// flags 1, 2 and 3 are its behaviour search, its face search and its drawn frames.
class CPlaybackAbility
{
public:
    /// The stream mode of a device that offers neither reverse nor synchronous playback.
    static constexpr int ForwardOnlyStreamMode = 2;

    enum MountMode : int { MountUnknown = -1, MountWall = 1, MountTable = 2, MountCeiling = 3 };

    /// What the device's recordings can be searched for.
    struct FeatureRecords
    {
        Featrin::HumanFeature struBehaviourHuman;
        Featrin::ObjectFeature struBehaviourObject;
        Featrin::HumanFeature struFaceHuman;
        Featrin::ObjectFeature struFaceObject;
    };

    /// Asks the device and waits for it. What it does not answer is not offered; nothing is shown.
    void UpdateAbility(const ovraclient::CameraStruct& struCamera, QWidget* pPlayWnd);
    /// Keeps the merged flags and whether it is a cloud camera.
    void Reset();

    PlaybackAbilityStruct GetAbilityRecord() const { return m_struAbility; }
    void SetAbilityRecord(const PlaybackAbilityStruct& struAbility) { m_struAbility = struAbility; }
    QVector<Featrin::VideoResolutionEntryOfPlayConvert> GetConvertResolutions() const
    {
        return m_struAbility.vecConvertResolutions;
    }
    const FeatureRecords& GetFeatureRecords() const { return m_struFeatures; }

    bool IsSupportReversePlayback() const { return m_struAbility.bReverse; }
    bool IsSupportTag() const { return m_struAbility.bTags; }
    bool IsSupportConvertPlayback() const { return m_struAbility.bConvert; }
    bool IsSupportPOS() const { return m_struAbility.bPOS; }
    /// One of `MountMode`.
    int GetFishEyeMountMode() const { return m_struAbility.iMountMode; }
    void SetFishEyeMountMode(int iMountMode) { m_struAbility.iMountMode = iMountMode; }
    bool IsCloudCamera() const { return m_bCloudCamera; }
    void SetCloudCamera(bool bCloudCamera) { m_bCloudCamera = bCloudCamera; }

    bool IsBasicFlag() const { return m_struAbility.bBasicFlag; }
    bool IsRecordFlag1() const { return m_struAbility.bRecordFlag1; }
    bool IsRecordFlag2() const { return m_struAbility.bRecordFlag2; }
    bool IsRecordFlag3() const { return m_struAbility.bRecordFlag3; }
    bool IsAnyExtraFlag() const { return IsBasicFlag() || IsRecordFlag1() || IsRecordFlag2(); }
    /// The record flag, under the camera's login or under that of the client's device.
    bool IsMergedFlag1() const { return m_bMergedFlag1; }
    bool IsMergedFlag2() const { return m_bMergedFlag2; }

    bool IsListedDeviceModel() const { return m_struAbility.bListedModel; }
    bool IsListedModelOrFlag3() const { return IsListedDeviceModel() || IsRecordFlag3(); }
    static bool IsListedDeviceModelCode(int iDeviceClass);

private:
    void ReadRecordAbilities(const ovraclient::CameraStruct& struCamera);
    void MergeDeviceRecordAbility(const std::string& strDeviceGUID);
    void KeepFeatures(const Featrin::RecordAbility& ability);
    void ReadFishEye(const ovraclient::CameraStruct& struCamera);

    bool m_bMergedFlag1 = false;
    bool m_bMergedFlag2 = false;
    PlaybackAbilityStruct m_struAbility;
    FeatureRecords m_struFeatures;
    bool m_bCloudCamera = false;
};

} // namespace OvraPlayWindow
