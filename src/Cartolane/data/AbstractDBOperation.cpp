#include "Cartolane/data/AbstractDBOperation.h"

#include "Cartolane/data/EmapDatabase.h"
#include "Cartolane/data/EmapMgr.h"

namespace Cartolane {

bool CAbstractDBOperation::ImportDatabase(const QString& strFilePath)
{
    if (!strFilePath.endsWith(EmapDatabaseName, Qt::CaseSensitive))
        return false;

    const auto editLock = LockEdits();
    QString strErrorText;
    if (!ImportSingleDB2x(strErrorText, strFilePath, EmapDatabaseName)) {
        LogDataError(strErrorText.toStdString());
        return false;
    }
    CEmapMgr::Instance()->LoadImported();
    return true;
}

void CAbstractDBOperation::GetDatabaseNames(std::vector<std::string>& vcNames) const
{
    vcNames.assign(1, EmapDatabaseName);
}

} // namespace Cartolane
