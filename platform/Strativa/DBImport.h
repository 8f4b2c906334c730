#pragma once

#include "Migrana/DBUpdate.h"

#include <QString>

#include <string>

namespace Strativa {

/// What a plug-in's import of database files is made of.
class CDBImportImplHelper
{
protected:
    ~CDBImportImplHelper() = default;

    /// Adds the rows of an older client's file to the named database, all or nothing. Rows that
    /// are there stay as they are: an id in use for something else fails the import, and so does
    /// a row that breaks one of the plug-in's rules.
    static bool ImportSingleDB2x(QString& strError, const QString& strFilePath,
                                 const std::string& strName,
                                 const std::vector<Migrana::ImportRuleStruct>& vcRules = {});
};

} // namespace Strativa
