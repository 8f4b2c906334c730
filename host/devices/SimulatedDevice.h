#pragma once

#include "Sarnic/Device.h"
#include "host/devices/Abilities.h"
#include "host/devices/CommandGate.h"
#include "host/devices/DeviceClock.h"
#include "host/devices/SimulatedPtzUnit.h"
#include "host/devices/ThermometryRules.h"

#include <array>
#include <optional>
#include <set>

namespace Host {

class CDevice;

/// What answers the device SDK in place of a real device. It keeps its state for the run. Any
/// thread may use it.
class CSimulatedDevice final : public Sarnic::IDevice
{
public:
    using Result = Sarnic::Result;

    /// `node` is the device's entry in the site file, which `device` has been read from.
    CSimulatedDevice(const CJsonNode& node, const CDevice& device);

    /// Reads a camera's entry, and answers how that camera moves. Cameras with the same number
    /// share the first one's channel.
    std::shared_ptr<const CPtzMotion> AddChannel(int iChannel, const CJsonNode& camera);

    CCommandGate& Gate() { return m_gate; }
    /// What its cameras' pictures, records and searches follow.
    std::shared_ptr<const CDeviceClock> GetClock() const { return m_pClock; }
    void SetClockOffset(qint64 iSeconds) { m_pClock->SetOffset(iSeconds); }
    /// Whether `iChannel`, or the device for `Sarnic::NoChannel`, has a document of that name.
    bool HasAbility(const std::string& strName, int iChannel);
    void SetAbility(const std::string& strName, int iChannel, const AbilityAnswer& answer);
    /// Fixes what a manual thermometry rule reads, in its camera's unit; false without that rule.
    bool SetThermometryReading(int iChannel, int iRuleID, float fValue);

    Result SetAlarmOutput(int iOutputNo, bool bOn, bool bAlarmHostCommand) override;
    Result SetAux(SARNIC_AUX_STATE::Index enumOutput, bool bOn) override;
    Result GetAuxState(SARNIC_AUX_STATE& struState) override;
    Result GetTime(SARNIC_TIME& struTime) override;
    Result SetTime(const SARNIC_TIME& struTime) override;
    Result StartTalk(int iChannel, int iTalkChannel) override;
    Result GetAbility(const std::string& strName, int iChannel, std::string& strXml) override;
    Result CheckStreamKey(const std::string& strChallenge, const std::string& strDigest) override;

    Result GetZeroZoom(int iChannel, SARNIC_ZERO_ZOOM& struZoom) override;
    Result SetZeroZoom(int iChannel, const SARNIC_ZERO_ZOOM& struZoom) override;
    Result GetFishEyeConfig(int iChannel, SARNIC_FISHEYE_CONFIG& struConfig) override;
    Result OpenThermometry(int iChannel) override;
    Result GetThermometryRules(int iChannel,
                               std::vector<SARNIC_MANUAL_THERMOMETRY>& vcRules) override;
    Result SetThermometryRule(int iChannel, const SARNIC_MANUAL_THERMOMETRY& struRule) override;
    Result DeleteThermometryRule(int iChannel, int iRuleID) override;
    Sarnic::IPtzUnit* GetPtzUnit(int iChannel) override;

private:
    /// A channel lacks the parts that it cannot do, and makes the others when they are first used:
    /// a site may have tens of thousands of idle cameras.
    struct Channel
    {
        std::shared_ptr<CPtzMotion> pMotion = std::make_shared<CPtzMotion>();
        bool bPtz = false;
        std::unique_ptr<CSimulatedPtzUnit> pPtzUnit;
        std::unique_ptr<CThermometryRules> pThermometry;
        std::optional<SARNIC_ZERO_ZOOM> zeroZoom;
        std::optional<SARNIC_FISHEYE_CONFIG> fishEye;
        std::string strEncryptionKey;
    };

    struct SameDocuments
    {
        bool operator()(const std::shared_ptr<const Abilities>& pA,
                        const std::shared_ptr<const Abilities>& pB) const
        {
            return *pA < *pB;
        }
    };

    /// The action that hands a part of the channel to `use`, or says why there is none.
    template <class Part, class Function>
    CCommandGate::Action With(int iChannel, Part Channel::*pPart, Function use);
    /// The one copy of these documents that the device's channels share.
    std::shared_ptr<const Abilities> Share(Abilities abilities);

    const bool m_bAlarmHost;
    const bool m_bHasAux[SARNIC_AUX_STATE::Count];
    const int m_iTalkChannels;
    const std::shared_ptr<CDeviceClock> m_pClock;

    /// Guards all that follows.
    CCommandGate m_gate;
    SARNIC_AUX_STATE m_struAux{sizeof(SARNIC_AUX_STATE), {}};
    std::map<int, Channel> m_mapChannels;
    /// By channel; the device's own under `Sarnic::NoChannel`. Channels whose documents are the
    /// same share them, and a change gives the channel its own.
    std::map<int, std::shared_ptr<const Abilities>> m_mapAbilities;
    std::set<std::shared_ptr<const Abilities>, SameDocuments> m_setShared;
    /// Of `m_setShared`, those of the cameras that give no documents of their own, by kind.
    std::array<std::shared_ptr<const Abilities>, PlainChannelKinds> m_plainAbilities;
};

} // namespace Host
