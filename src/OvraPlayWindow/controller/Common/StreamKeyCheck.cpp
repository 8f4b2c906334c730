/*
 * Has the device judge a camera's stored stream key through a random challenge and a SHA-256
 * digest of that challenge with the key, and recognises the cloud error that asks for such a key.
 */
#include "OvraPlayWindow/controller/Common/StreamKeyCheck.h"

#include "Featrin/DeviceAbilities.h"
#include "Fundix/Error.h"
#include "Fundix/GuidUtil.h"
#include "Livora/SHAEncrypt.h"
#include "Sarnic/SarnicSDK.h"
#include "ovraclient/Camera.h"

namespace OvraPlayWindow {

bool IsStreamKeyRejected(const ovraclient::ICamera* pCamera)
{
    constexpr std::size_t SaltLength = 32;

    Featrin::NetworkCap capability;
    if (!pCamera || !Featrin::ConfigCapXML::GetCheckInfoCfg(capability, pCamera->GetLoginID())
        || !capability.bSupportCheckInfo) {
        return false;
    }

    Featrin::CheckInfoCfg config;
    config.strChallenge = Fundix::GuidUtil::CreateGuid();
    // The device gets the whole GUID, but at most its first 32 characters go into the digest,
    // ahead of the key.
    const std::string strSource =
        config.strChallenge.substr(0, SaltLength) + pCamera->GetStreamKey();
    if (!Livora::SHAEncrypt(config.strDigest, strSource, Livora::Sha256))
        return false;

    Featrin::ResponseStatus status;
    // A write that fails for another reason, such as a lost connection, is no rejection, so the
    // last error decides.
    return !Featrin::ConfigCapXML::SetCheckInfoCfg(config, status, pCamera->GetLoginID())
           && SARNIC_GetLastError() == Sarnic::Error::WrongStreamKey;
}

bool IsStreamKeyError(int iModule, int iCode)
{
    return iModule == Fundix::Error::Module::Cloud
           && iCode == Fundix::Error::CloudCode::StreamKeyNeeded;
}

} // namespace OvraPlayWindow
