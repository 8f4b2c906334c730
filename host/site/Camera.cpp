/*
 * Builds cameras from site file entries and answers the client's questions about them. Read picks
 * the class by kind, and the constructor registers the camera's channel with the simulated device
 * before it creates the media object. Most settings are fixed from then on; the stream key and
 * panoramic playback state change under the lock of m_kept, and the linked door is atomic. Name
 * and stream key are also passed on to the media object, so they must be changed through the
 * setters here. Group details are looked up on each call.
 */
#include "host/site/Camera.h"

#include "Fundix/Journal.h"
#include "host/devices/SimulatedDevice.h"
#include "host/site/GroupManager.h"
#include "host/site/JsonNode.h"
#include "host/video/CameraMedia.h"

using namespace ovraclient;

namespace Host {

namespace {

constexpr Word<int> CameraKinds[] = {
    {"analog", CameraKind::Analog}, {"network", CameraKind::Network}, {"cloud", CameraKind::Cloud}};
constexpr Word<int> SearchStreams[] = {{"main", Stream::Main}, {"sub", Stream::Sub}};
// The values are stream numbers shifted up by one, which leaves 0 free to mean automatic choice.
constexpr Word<int> PlaybackStreams[] = {{"auto", 0},
                                         {"main", Stream::Main + 1},
                                         {"sub", Stream::Sub + 1},
                                         {"third", Stream::Third + 1}};

int ReadKind(const CJsonNode& node)
{
    return node["kind"].ToCode(CameraKinds, CameraKind::Network);
}

// A camera that also offers the stream key interface: the client can read, check and replace the
// key. Read creates it for the cloud kind only.
class CCloudCamera : public CCamera, public ISkylumeCamera
{
public:
    using CCamera::CCamera;

    std::string GetStreamKey() const override { return CCamera::GetStreamKey(); }

    bool CheckStreamKey(const std::string& strKey) const override
    {
        // With no encryption key the stream is clear and whatever key is given passes; otherwise
        // it must match exactly.
        return GetEncryptionKey().empty() || strKey == GetEncryptionKey();
    }

    /// The host writes no key to disk: saved or not, it lasts for this run.
    void SetStreamKey(const std::string& strKey, bool) override { StoreStreamKey(strKey); }
};

} // namespace

std::shared_ptr<CCamera> CCamera::Read(const CJsonNode& node, CDevice& device,
                                       const CGroupManager& groups)
{
    if (ReadKind(node) == CameraKind::Cloud)
        return std::make_shared<CCloudCamera>(node, device, groups);
    return std::make_shared<CCamera>(node, device, groups);
}

// Members are initialised in the order of their declaration, not of this list. The object id falls
// back to the element's own id, which the base class has already read.
CCamera::CCamera(const CJsonNode& node, CDevice& device, const CGroupManager& groups)
    : CElementOf(node, device),
      m_groups(groups),
      m_nObjectID(node["objectId"].ToID(m_nID)),
      m_iCameraKind(ReadKind(node)),
      m_bZeroChannel(node["zeroChannel"].ToBool(false)),
      m_nTranscoderID(node["transcoder"].ToID(InvalidID)),
      m_bIPTalk(node["ipTalk"].ToBool(false)),
      m_bCloudTalk(node["cloudTalk"].ToBool(false)),
      m_iPlaybackStream(node["playbackStream"].ToCode(PlaybackStreams, 0)),
      m_iSearchStream(node["searchStream"].ToCode(SearchStreams, Stream::Main)),
      m_iConditionSearchStream(node["conditionSearchStream"].ToCode(SearchStreams, Stream::Main)),
      m_strEncryptionKey(node["encryptionKey"].ToSecret()),
      m_pMotion(device.GetSimulation()->AddChannel(GetNumber(), node)),
      m_kept(Kept{node["streamKey"].ToSecret(), {}}),
      m_nLinkedDoorID(node["door"].ToID(InvalidID)),
      m_pMedia(std::make_shared<CCameraMedia>(node, *this))
{
    // Runs for every camera, thermal or not; the device keeps an entry only for those that are.
    device.SetChannelAbility(GetNumber(), {node["thermal"].ToBool(false)});
}

void CCamera::SetName(const std::string& strName)
{
    CElement::SetName(strName);
    m_pMedia->SetName(strName);
}

CCamera::EagleEyePlayBackStruct CCamera::GetEagleEyePlayBack() const
{
    return m_kept.With([](const Kept& kept) { return kept.struEagleEye; });
}

void CCamera::SetEagleEyePlayBack(const EagleEyePlayBackStruct& struEagleEye)
{
    m_kept.With([&](Kept& kept) { kept.struEagleEye = struEagleEye; });
}

// The stream key is the stored one, which may differ from the key the stream is encrypted with.
CameraStruct CCamera::GetCameraStruct() const
{
    return {GetDevice().GetResourceStruct(),
            m_nID,
            GetName(),
            m_iCameraKind,
            GetNumber(),
            m_iConditionSearchStream,
            m_iSearchStream,
            CCamera::GetStreamKey()};
}

std::string CCamera::GetStreamKey() const
{
    return m_kept.With([](const Kept& kept) { return kept.strStreamKey; });
}

// Asks the group manager afresh, so a change of groups shows at once. The id and the name come
// from separate lookups and may disagree if the groups change in between.
ID CCamera::GetGroupID() const
{
    return m_groups.FindFirstGroup(*this).nID;
}

std::string CCamera::GetGroupName() const
{
    return m_groups.FindFirstGroup(*this).strName;
}

bool CCamera::SetLinkedDoorID(ID idDoor)
{
    // InvalidID skips the lookup and clears the link. An unknown door is refused, and the former
    // link stays with no journal entry.
    if (idDoor != InvalidID && !m_groups.Find(ElementKind::Door, idDoor))
        return false;
    m_nLinkedDoorID = idDoor;
    Fundix::Journal::Write(Fundix::Journal::Kind::Client, {{"command", "link-door"},
                                                           {"camera", static_cast<int>(m_nID)},
                                                           {"door", static_cast<int>(idDoor)}});
    return true;
}

bool CCamera::GetLinkage(AlarmInputLinkageInfo& struLinkage, int iEventType) const
{
    return GetLinkages().Get(struLinkage, iEventType);
}

std::shared_ptr<Sonavi::ICameraMedia> CCamera::GetMedia() const
{
    return m_pMedia;
}

void CCamera::StoreStreamKey(const std::string& strKey)
{
    // The key is held twice, here for GetStreamKey and in the media object, so both must be set
    // together.
    m_kept.With([&](Kept& kept) { kept.strStreamKey = strKey; });
    m_pMedia->SetStoredKey(strKey);
}

} // namespace Host
