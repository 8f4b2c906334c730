#include "Tablyx/SQLite3Conn.h"

#include "Fundix/StringUtil.h"

#include <sqlite3.h>

namespace Tablyx {

namespace {
constexpr int BusyTimeoutMs = 250;
}

std::string EscapeText(std::string_view strText)
{
    return Fundix::StringUtil::StringReplace(strText, "'", "''");
}

CSQLite3Conn::~CSQLite3Conn()
{
    Close();
}

void CSQLite3Conn::Open(const std::string& strPath, bool bCreate, const std::string& strVfs)
{
    const Lock lock(m_mutex);
    Close();

    const int iFlags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (bCreate ? SQLITE_OPEN_CREATE : 0);
    const int iResult = sqlite3_open_v2(strPath.c_str(), &m_pDatabase, iFlags,
                                        strVfs.empty() ? nullptr : strVfs.c_str());
    if (iResult != SQLITE_OK) {
        Close();
        throw CSQlite3Error(sqlite3_errstr(iResult));
    }

    // A file that is read-only, locked or damaged keeps its journal mode, and its statements tell.
    sqlite3_busy_timeout(m_pDatabase, BusyTimeoutMs);
    TryExecute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;");
}

void CSQLite3Conn::Close()
{
    const Lock lock(m_mutex);
    Rollback();
    m_mapCompiled.clear();
    sqlite3_close_v2(m_pDatabase);
    m_pDatabase = nullptr;
}

bool CSQLite3Conn::IsOpen() const
{
    const Lock lock(m_mutex);
    return m_pDatabase != nullptr;
}

void CSQLite3Conn::Execute(const std::string& strSql)
{
    const Lock lock = LockOpen();
    const int iResult = TryExecute(strSql.c_str());
    if (iResult == SQLITE_OK) {
        sqlite3_busy_timeout(m_pDatabase, BusyTimeoutMs);
        return;
    }

    const std::string strMessage = sqlite3_errmsg(m_pDatabase);
    // A lock that outlasted one wait is not waited for again by each of a thousand writes.
    if (iResult == SQLITE_BUSY)
        sqlite3_busy_timeout(m_pDatabase, 0);
    throw CSQlite3Error(strMessage);
}

void CSQLite3Conn::Execute(const std::string& strSql, CSQLite3Recordset& records,
                           const std::vector<int>& vcValues)
{
    records.Close();
    Lock lock = LockOpen();
    Statement pStatement = vcValues.empty() ? Compile(strSql) : CompileOnce(strSql);
    if (!pStatement)
        return;
    int iMark = 0;
    for (const int iValue : vcValues)
        sqlite3_bind_int(pStatement.get(), ++iMark, iValue);
    records.m_connectionLock = std::move(lock);
    records.m_pStatement = std::move(pStatement);
    records.Next();
}

void CSQLite3Conn::Begin()
{
    Lock lock(m_mutex);
    Execute("BEGIN IMMEDIATE;");
    m_transactionLock = std::move(lock);
}

void CSQLite3Conn::Commit()
{
    const Lock lock(m_mutex);
    try {
        Execute("COMMIT;");
    } catch (const CSQlite3Error&) {
        Rollback();
        throw;
    }
    m_transactionLock = {};
}

void CSQLite3Conn::Rollback()
{
    const Lock lock(m_mutex);
    // After some failures SQLite has already rolled back by itself.
    if (m_pDatabase && !sqlite3_get_autocommit(m_pDatabase))
        TryExecute("ROLLBACK;");
    m_transactionLock = {};
}

CSQLite3Conn::Lock CSQLite3Conn::LockOpen() const
{
    Lock lock(m_mutex);
    if (!m_pDatabase)
        throw CSQlite3Error("the database is not open");
    return lock;
}

CSQLite3Conn::Statement CSQLite3Conn::Compile(const std::string& strSql)
{
    sqlite3_stmt* pStatement = nullptr;
    if (sqlite3_prepare_v2(m_pDatabase, strSql.c_str(), -1, &pStatement, nullptr) != SQLITE_OK)
        throw CSQlite3Error(sqlite3_errmsg(m_pDatabase));
    return {pStatement, sqlite3_finalize};
}

CSQLite3Conn::Statement CSQLite3Conn::CompileOnce(const std::string& strSql)
{
    Statement& pKept = m_mapCompiled[strSql];
    // One that a record set is still walking is left to it.
    if (pKept.use_count() != 1)
        pKept = Compile(strSql);
    return pKept;
}

int CSQLite3Conn::TryExecute(const char* szSql)
{
    return sqlite3_exec(m_pDatabase, szSql, nullptr, nullptr, nullptr);
}

} // namespace Tablyx
