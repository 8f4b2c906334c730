#include "Strativa/DBCheck.h"

#include "Strativa/DBSchema.h"

#include <QFile>

namespace Strativa {

namespace {
constexpr char PreviousFolder[] = "previous/";
}

bool CDBCheckImplHelper::CheckSingleDBExisted(QString& strError, const std::string& strName)
{
    const std::string strPath = DBSchema::GetPath(strName);
    const std::string strPreviousPath = DBSchema::GetPath(PreviousFolder + strName);
    QFile file(QString::fromStdString(strPath));
    const bool bTakeOver = !file.exists() && QFile::exists(QString::fromStdString(strPreviousPath));

    if (DBSchema::Prepare(strError, strName)
        && (!bTakeOver || ImportData(strError, strPreviousPath, strPath)))
        return true;

    // The empty file made just now would hide the failure from the next start.
    if (bTakeOver)
        file.remove();
    return false;
}

CDBCheckOperation::CDBCheckOperation(std::unique_ptr<CBaseDBCheckImpl> pCheck)
    : m_pCheck(std::move(pCheck))
{}

CDBCheckOperation::Result CDBCheckOperation::Exec()
{
    return m_pCheck->Check() ? Succeeded : Failed;
}

} // namespace Strativa
