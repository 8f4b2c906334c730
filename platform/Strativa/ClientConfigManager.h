#pragma once

#include <optional>
#include <string>

namespace Strativa {

enum class ClientConfigKey { Skin = 7 };

struct ClientConfigStruct
{
    std::string strSkinName;
};

/// The client's configuration, entry by entry.
class CClientConfigManager
{
public:
    /// Nothing when the client has no such entry.
    static std::optional<ClientConfigStruct> GetClientConfig(ClientConfigKey enumKey);
};

} // namespace Strativa
