#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientController.h"
#include "Strativa/SystemStatusMonitor.h"

// Host and plug-in share these instances.
template class Tesselkit::CUiSingleton<Strativa::CInformationMgr>;
template class Tesselkit::CUiSingleton<Strativa::CPublicClientController>;
template class Tesselkit::CUiSingleton<Strativa::CSystemStatusMonitor>;
