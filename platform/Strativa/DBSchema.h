#pragma once

#include <QString>

#include <string>

/// The client's databases, by name: where they lie and which tables they have.
namespace Strativa::DBSchema {

/// The database's file in the data folder, in UTF-8.
std::string GetPath(const std::string& strName);

/// Creates the database and its tables as far as they are missing, and keeps what is there. After
/// true, a host may fill the file through Tablyx before it starts the plug-in.
bool Prepare(QString& strError, const std::string& strName);

} // namespace Strativa::DBSchema
