#pragma once

#include "Sarnic/Error.h"

#include <map>
#include <optional>
#include <string>
#include <tuple>

namespace Host {

class CJsonNode;

/// What a device answers when it is asked for one of its capability documents.
struct AbilityAnswer
{
    /// Reads an XML text, which need not be well-formed, or an error code.
    static AbilityAnswer Read(const CJsonNode& node);

    Sarnic::Result error = Sarnic::Error::None;
    std::string strXml;

    bool operator<(const AbilityAnswer& other) const
    {
        return std::tie(error, strXml) < std::tie(other.error, other.strXml);
    }
};

/// By the names of `Featrin::Document`.
using Abilities = std::map<std::string, AbilityAnswer>;

// The documents that an entry of the site file implies, and those that its "abilities" give.
Abilities ReadDeviceAbilities(const CJsonNode& device);
Abilities ReadChannelAbilities(const CJsonNode& camera, bool bPtz);

/// How many sets of documents a camera can have that gives no "abilities" of its own.
inline constexpr int PlainChannelKinds = 16;
/// Which of them the camera has, from 0 to `PlainChannelKinds` - 1; none when it gives its own.
/// Reads every key that `ReadChannelAbilities` reads of such a camera.
std::optional<int> GetPlainChannelKind(const CJsonNode& camera, bool bPtz);

} // namespace Host
