#pragma once

#include "host/site/Guarded.h"
#include "host/site/JsonNode.h"
#include "ovraclient/Rights.h"

#include <map>

namespace Host {

/// What the operator may do: everything that was not denied. Any thread may use it.
class CRights
{
public:
    /// A right for one camera, or with `InvalidID` for all.
    using Scope = std::pair<ovraclient::Right, ID>;

    /// Reads the keys "right" and "camera".
    static Scope ReadScope(const CJsonNode& node);

    /// What is set for all cameras replaces what was set for single ones.
    void Set(const Scope& scope, bool bAllowed);
    bool Has(ovraclient::Right enumRight, ID idCamera) const;

private:
    CGuarded<std::map<Scope, bool>> m_allowed;
};

} // namespace Host
