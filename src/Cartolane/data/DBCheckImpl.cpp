/*
 * Looks for the map database at start-up and copies rows from one database file into another,
 * handing each failure back as text.
 */
#include "Cartolane/data/DBCheckImpl.h"

#include "Cartolane/data/EmapDatabase.h"
#include "Migrana/DBUpdate.h"

namespace Cartolane {

bool CDBCheckImpl::Check()
{
    return CheckSingleDBExisted(m_strErrorText, EmapDatabaseName);
}

bool CDBCheckImpl::ImportData(QString& strError, const std::string& strSourcePath,
                              const std::string& strTargetPath)
{
    Migrana::CDBUpdate update;
    if (update.ImportData(strSourcePath, strTargetPath))
        return true;
    // Set on failure only; after a success the caller's string is as it was.
    strError = QString::fromStdString(update.GetLastErrorMsg());
    return false;
}

} // namespace Cartolane
