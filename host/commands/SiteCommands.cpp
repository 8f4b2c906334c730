/*
 * Passes the table and the site on to each group's function in turn.
 */
#include "host/commands/SiteCommands.h"

namespace Host {

void AddSiteCommands(CCommandTable& table, CSite& site)
{
    AddAlarmCommands(table, site);
    AddResourceCommands(table, site);
    AddDeviceCommands(table, site);
    AddClientCommands(table, site);
    AddVideoCommands(table, site);
}

} // namespace Host
