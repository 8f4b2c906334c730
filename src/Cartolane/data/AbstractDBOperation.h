#pragma once

#include "Strativa/DBImport.h"
#include "ovraclient/Plugin.h"

namespace Cartolane {

/// Lets the host import the map database of an older client.
class CAbstractDBOperation final : public ovraclient::IAbstractDBOperation,
                                   public Strativa::CDBImportImplHelper
{
public:
    /// Takes only a path that ends with the database's name. What was imported is there at once;
    /// why an import failed is in the log.
    bool ImportDatabase(const QString& strFilePath) override;
    void GetDatabaseNames(std::vector<std::string>& vcNames) const override;
};

} // namespace Cartolane
