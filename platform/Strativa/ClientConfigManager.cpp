#include "Strativa/ClientConfigManager.h"

#include "Strativa/PublicClientController.h"

namespace Strativa {

std::optional<ClientConfigStruct> CClientConfigManager::GetClientConfig(ClientConfigKey enumKey)
{
    const ovraclient::ISystemConfig* pConfig = ClientController()->GetSystemConfig();
    if (enumKey != ClientConfigKey::Skin || !pConfig || pConfig->GetSkinName().empty())
        return std::nullopt;
    return ClientConfigStruct{pConfig->GetSkinName()};
}

} // namespace Strativa
