#pragma once

// The capability cache, behind the abilities' `Get...` and `Save...` operations that take a
// device's plug-in id and GUID. It lives as long as the process; any thread may use it.
namespace Featrin {

/// For the host, when its devices change.
void ClearCapabilityCache();

} // namespace Featrin
