#pragma once

#include <memory>

namespace Host {
class CSite;
}

/// The site that the host shows when it is given none. Both functions throw `CInputError`.
namespace Host::Demo {

std::unique_ptr<CSite> LoadSite();
/// Puts the floor plans and their hotspots into a data folder that has not had them yet, all in
/// one transaction. A folder that has had them is left as the operator made it.
void SeedMaps(CSite& site);

} // namespace Host::Demo
