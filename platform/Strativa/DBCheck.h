#pragma once

#include <QString>

#include <memory>
#include <string>

namespace Strativa {

/// A plug-in's start-up check of its databases.
class CBaseDBCheckImpl
{
public:
    virtual ~CBaseDBCheckImpl() = default;
    virtual bool Check() = 0;
    /// Why `Check` answered false.
    virtual QString GetErrorText() const = 0;
};

/// What a check is made of.
class CDBCheckImplHelper
{
public:
    /// Copies the rows of an older client's database file into the new one.
    virtual bool ImportData(QString& strError, const std::string& strSourcePath,
                            const std::string& strTargetPath) = 0;

protected:
    ~CDBCheckImplHelper() = default;

    /// Makes sure that the database is there and sound. One that has to be created takes over,
    /// through `ImportData`, the file of the same name in the data folder's "previous/", if any.
    bool CheckSingleDBExisted(QString& strError, const std::string& strName);
};

/// Owns a check and runs it.
class CDBCheckOperation
{
public:
    enum Result { Succeeded = 0, Failed = 1 };

    explicit CDBCheckOperation(std::unique_ptr<CBaseDBCheckImpl> pCheck);

    Result Exec();
    const CBaseDBCheckImpl& GetCheck() const { return *m_pCheck; }

private:
    std::unique_ptr<CBaseDBCheckImpl> m_pCheck;
};

} // namespace Strativa
