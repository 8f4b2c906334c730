/*
 * Answers the SDK's requests that concern the whole device. Each one wraps its work in a function
 * and hands it to the gate under a request name, commands with the fields that describe them as
 * well. The state is read and changed inside that function, whose result becomes the answer. These
 * functions refer to the caller's arguments, so they must have run before the method returns.
 */
#include "host/devices/SimulatedDevice.h"

#include "Sarnic/SarnicSDK.h"
#include "Sarnic/Time.h"
#include "host/site/Device.h"
#include "host/site/JsonNode.h"

#include <QCryptographicHash>

using namespace Sarnic;

namespace Host {

namespace {

constexpr std::size_t ChallengeLength = 32;

bool IsAlarmHost(int iDeviceType)
{
    return iDeviceType == ovraclient::DeviceType::AlarmHost
           || iDeviceType == ovraclient::DeviceType::AccessController;
}

} // namespace

// A device without a talk codec gets no talk channels, which StartTalk answers as not supported.
// The order of the two values in `m_bHasAux` has to match SARNIC_AUX_STATE::Index, which indexes
// them. The device's own documents are entered here, so a lookup under NoChannel finds an entry
// from the start.
CSimulatedDevice::CSimulatedDevice(const CJsonNode& node, const CDevice& device)
    : m_bAlarmHost(IsAlarmHost(device.GetDeviceStruct().nDeviceType)),
      m_bHasAux{device.GetCapability().bSiren, device.GetCapability().bElectricLocker},
      m_iTalkChannels(device.GetTalkCodec().empty() ? 0 : device.GetVoiceChannelCount()),
      m_pClock(std::make_shared<CDeviceClock>(node["clockOffset"].ToInt(0))),
      m_gate(device.GetID()),
      m_mapAbilities{{NoChannel, std::make_shared<Abilities>(ReadDeviceAbilities(node))}}
{}

// A document that is stored with an error as its answer counts as present too.
bool CSimulatedDevice::HasAbility(const std::string& strName, int iChannel)
{
    const auto lock = m_gate.Lock();
    const auto it = m_mapAbilities.find(iChannel);
    return it != m_mapAbilities.end() && it->second->count(strName);
}

void CSimulatedDevice::SetAbility(const std::string& strName, int iChannel,
                                  const AbilityAnswer& answer)
{
    const auto lock = m_gate.Lock();
    std::shared_ptr<const Abilities>& pAbilities = m_mapAbilities[iChannel];
    // Channels may share these documents, and `m_setShared` is ordered by their content, so a
    // change goes into a copy. A channel without an entry starts from an empty set.
    auto pChanged = std::make_shared<Abilities>(pAbilities ? *pAbilities : Abilities());
    (*pChanged)[strName] = answer;
    pAbilities = std::move(pChanged);
}

Result CSimulatedDevice::SetAlarmOutput(int iOutputNo, bool bOn, bool bAlarmHostCommand)
{
    const QJsonObject fields{{"output", iOutputNo}, {"on", bOn}, {"alarmHost", bAlarmHostCommand}};
    return m_gate.Command(Request::AlarmOutput, fields, [&] {
        // An alarm host accepts just the alarm host form of the command, and other devices just
        // the plain one. The output's number is not checked.
        return bAlarmHostCommand == m_bAlarmHost ? Error::None : Error::NotSupported;
    });
}

Result CSimulatedDevice::SetAux(SARNIC_AUX_STATE::Index enumOutput, bool bOn)
{
    const char* pOutput = enumOutput == SARNIC_AUX_STATE::Siren ? "siren" : "locker";
    return m_gate.Command(Request::Aux, {{"output", pOutput}, {"on", bOn}}, [&] {
        if (!m_bHasAux[enumOutput])
            return Error::NotSupported;
        m_struAux.byOn[enumOutput] = bOn;
        return Error::None;
    });
}

Result CSimulatedDevice::GetAuxState(SARNIC_AUX_STATE& struState)
{
    return m_gate.Query(Request::Aux, [&] {
        struState = m_struAux;
        return Error::None;
    });
}

Result CSimulatedDevice::GetTime(SARNIC_TIME& struTime)
{
    return m_gate.Query(Request::Clock, [&] {
        struTime = ToDeviceTime(m_pClock->GetDateTime());
        return Error::None;
    });
}

Result CSimulatedDevice::SetTime(const SARNIC_TIME& struTime)
{
    const QDateTime time = FromDeviceTime(struTime);
    // A time that cannot be converted still reaches the gate, with an empty "setTo", and is
    // refused there without touching the clock.
    return m_gate.Command(Request::Clock, {{"setTo", time.toString(Qt::ISODate)}}, [&] {
        if (!time.isValid())
            return Error::InvalidParameter;
        m_pClock->SetTo(time);
        return Error::None;
    });
}

Result CSimulatedDevice::StartTalk(int iChannel, int iTalkChannel)
{
    return m_gate.Command(
        Request::Talk, {{"channel", iChannel}, {"talkChannel", iTalkChannel}}, [&] {
            // On a camera's channel the talk channel's number plays no part. On the device itself
            // the numbers start at 1: with two talk channels, 1 and 2 are accepted, 0 and 3 are
            // not.
            if (iChannel != NoChannel)
                return m_mapChannels.count(iChannel) ? Error::None : Error::NoSuchChannel;
            if (m_iTalkChannels == 0)
                return Error::NotSupported;
            return iTalkChannel >= 1 && iTalkChannel <= m_iTalkChannels ? Error::None
                                                                        : Error::NoSuchChannel;
        });
}

Result CSimulatedDevice::GetAbility(const std::string& strName, int iChannel, std::string& strXml)
{
    return m_gate.Query(Request::Ability, [&] {
        const auto itChannel = m_mapAbilities.find(iChannel);
        if (itChannel == m_mapAbilities.end())
            return Error::NoSuchChannel;
        const auto it = itChannel->second->find(strName);
        if (it == itChannel->second->end())
            return Error::NoSuchAbility;
        // The text is handed over even if the stored answer is an error. On the two failures
        // above, `strXml` keeps what the caller had in it.
        strXml = it->second.strXml;
        return it->second.error;
    });
}

Result CSimulatedDevice::CheckStreamKey(const std::string& strChallenge,
                                        const std::string& strDigest)
{
    // The digest stays out of the journal: with the challenge it would let the key be guessed.
    return m_gate.Command(Request::StreamKey, {}, [&] {
        // One matching key is enough. The result turns into an error once a key has been tried in
        // vain, so it stays None if no channel has a key.
        Result result = Error::None;
        for (const auto& [iChannel, channel] : m_mapChannels) {
            if (channel.strEncryptionKey.empty())
                continue;
            // The key follows the first 32 characters of the challenge; a shorter challenge is
            // used whole.
            const QByteArray source = QByteArray::fromStdString(
                strChallenge.substr(0, ChallengeLength) + channel.strEncryptionKey);
            // toHex gives small letters, so the digest is brought to them before the comparison.
            if (QCryptographicHash::hash(source, QCryptographicHash::Sha256).toHex()
                == QByteArray::fromStdString(strDigest).toLower())
                return Error::None;
            result = Error::WrongStreamKey;
        }
        return result;
    });
}

} // namespace Host
