#include "Strativa/DBImport.h"

#include "Migrana/DBUpdate.h"
#include "Strativa/DBSchema.h"

namespace Strativa {

bool CDBImportImplHelper::ImportSingleDB2x(QString& strError, const QString& strFilePath,
                                           const std::string& strName,
                                           const std::vector<Migrana::ImportRuleStruct>& vcRules)
{
    if (!DBSchema::Prepare(strError, strName))
        return false;

    Migrana::CDBUpdate update;
    if (update.ImportData(strFilePath.toStdString(), DBSchema::GetPath(strName), vcRules))
        return true;
    strError = QString::fromStdString(update.GetLastErrorMsg());
    return false;
}

} // namespace Strativa
