#pragma once

namespace Host {

class CCommandTable;
class CSite;

/// Adds every command that needs no more than the site and the client's controller.
void AddSiteCommands(CCommandTable& table, CSite& site);

// The groups that those are made of.
void AddAlarmCommands(CCommandTable& table, CSite& site);
void AddResourceCommands(CCommandTable& table, CSite& site);
void AddDeviceCommands(CCommandTable& table, CSite& site);
void AddClientCommands(CCommandTable& table, CSite& site);
void AddVideoCommands(CCommandTable& table, CSite& site);

} // namespace Host
