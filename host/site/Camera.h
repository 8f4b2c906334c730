#pragma once

#include "host/site/Element.h"
#include "host/site/PtzState.h"
#include "ovraclient/Camera.h"

namespace Host {

class CCameraMedia;
class CGroupManager;
class CPtzMotion;

class CCamera : public CElementOf<ovraclient::ICamera, ElementKind::Camera>
{
public:
    /// Reads an entry of the site file's "cameras"; a cloud camera gets its second face.
    static std::shared_ptr<CCamera> Read(const CJsonNode& node, CDevice& device,
                                         const CGroupManager& groups);

    CCamera(const CJsonNode& node, CDevice& device, const CGroupManager& groups);

    /// The key that the stream is encrypted with; empty for a clear stream. Never log or show it.
    const std::string& GetEncryptionKey() const { return m_strEncryptionKey; }
    /// Where the camera looks; never null. It may outlive the camera.
    std::shared_ptr<const CPtzMotion> GetMotion() const { return m_pMotion; }
    CCameraMedia& Media() { return *m_pMedia; }

    void SetName(const std::string& strName) override;
    int GetChannelNo() const override { return GetNumber(); }
    EagleEyePlayBackStruct GetEagleEyePlayBack() const override;
    void SetEagleEyePlayBack(const EagleEyePlayBackStruct& struEagleEye) override;

    ovraclient::CameraStruct GetCameraStruct() const override;
    ID GetObjectID() const override { return m_nObjectID; }
    int GetCameraKind() const override { return m_iCameraKind; }
    bool IsZeroChannel() const override { return m_bZeroChannel; }
    ID GetTranscoderID() const override { return m_nTranscoderID; }
    ID GetGroupID() const override;
    std::string GetGroupName() const override;

    bool IsSupportIPTalk() const override { return m_bIPTalk; }
    bool IsSupportCloudTalk() const override { return m_bCloudTalk; }
    std::string GetStreamKey() const override;
    int GetPlaybackStream() const override { return m_iPlaybackStream; }

    ID GetLinkedDoorID() const override { return m_nLinkedDoorID; }
    bool SetLinkedDoorID(ID idDoor) override;
    bool GetLinkage(ovraclient::AlarmInputLinkageInfo& struLinkage, int iEventType) const override;

    ovraclient::IPtzState* GetPtzState() override { return &m_ptzState; }
    std::shared_ptr<Sonavi::ICameraMedia> GetMedia() const override;

protected:
    void StoreStreamKey(const std::string& strKey);

private:
    /// What the client keeps of the camera and may change, under one lock.
    struct Kept
    {
        std::string strStreamKey;
        EagleEyePlayBackStruct struEagleEye;
    };

    const CGroupManager& m_groups;
    const ID m_nObjectID;
    const int m_iCameraKind;
    const bool m_bZeroChannel;
    const ID m_nTranscoderID;
    const bool m_bIPTalk;
    const bool m_bCloudTalk;
    const int m_iPlaybackStream;
    const int m_iSearchStream;
    const int m_iConditionSearchStream;
    const std::string m_strEncryptionKey;
    const std::shared_ptr<const CPtzMotion> m_pMotion;
    CGuarded<Kept> m_kept;
    std::atomic<ID> m_nLinkedDoorID;
    CPtzState m_ptzState;
    /// Last, as it reads the rest of the camera.
    const std::shared_ptr<CCameraMedia> m_pMedia;
};

} // namespace Host
