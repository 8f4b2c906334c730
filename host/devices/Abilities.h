#pragma once

#include "Sarnic/Error.h"

#include <map>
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

} // namespace Host
