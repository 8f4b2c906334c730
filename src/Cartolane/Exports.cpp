// Compiles the members of the runtime's lock classes that Exports.map lists into the plug-in.
#define QPX_EXPORT_MEMBERS
#include "QPX/Locks.h"
