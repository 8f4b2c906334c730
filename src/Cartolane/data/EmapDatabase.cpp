/*
 * Keeps the one SQLite connection to the map database, opened on first use, and a recursive lock
 * that puts edits in order. Statements run through Attempt, which turns a database exception into
 * a log record and false. InTransaction groups edits and joins a transaction that is already open.
 * Changes to be made only once the data is written are handed to AfterCommit, which holds them
 * back until the commit.
 */
#include "Cartolane/data/EmapDatabase.h"

#include "Fundix/FileUtil.h"
#include "Fundix/Log.h"
#include "Tablyx/SQLite3Conn.h"

#include <atomic>
#include <vector>

namespace Cartolane {

namespace {

using Actions = std::vector<std::function<void()>>;

// Recursive because an edit takes it again on the same thread, for instance when InTransaction
// calls a setter that locks for itself.
std::recursive_mutex g_editMutex;
/// Those of the open transaction, or null. Guarded by the edit lock.
Actions* g_pCommitActions = nullptr;

/// Set under the edit lock, once the attempt is over.
std::atomic<bool> g_bOpenTried{false};
Tablyx::CSQLite3Conn g_connection;

void OpenEmapDatabase(Tablyx::CSQLite3Conn& connection)
{
    const std::string strPath = Fundix::FileUtil::GetCurExeDirUtf8() + EmapDatabaseName;
    try {
        connection.Open(strPath, true, {});
    } catch (const Tablyx::CSQlite3Error& error) {
        // The connection stays closed, and since the attempt counts as made, no other follows
        // until CloseEmapDatabase clears the flag.
        LogDataError("Cannot open " + strPath + ": " + error.what());
    }
}

/// Runs `use` on the connection and turns its exception into a log record.
template <class Use>
bool Attempt(const std::string& strWhat, const Use& use)
{
    Tablyx::CSQLite3Conn* pConnection = GetEmapDBConn();
    // Needs no record of its own, because the failed opening has been logged.
    if (!pConnection->IsOpen())
        return false;
    try {
        use(*pConnection);
        return true;
    } catch (const Tablyx::CSQlite3Error& error) {
        LogDataError(error.what() + (": " + strWhat));
        return false;
    }
}

} // namespace

void LogDataError(const std::string& strMessage)
{
    FUNDIX_LOG_ERROR(EmapDatabaseName, strMessage);
}

Tablyx::CSQLite3Conn* GetEmapDBConn()
{
    if (!g_bOpenTried) {
        const auto editLock = LockEdits();
        // Asked again under the lock, since another thread may have opened the connection while
        // this one waited.
        if (!g_bOpenTried)
            OpenEmapDatabase(g_connection);
        g_bOpenTried = true;
    }
    return &g_connection;
}

void CloseEmapDatabase()
{
    const auto editLock = LockEdits();
    g_connection.Close();
    g_bOpenTried = false;
}

bool ExecuteSql(const std::string& strSql)
{
    return Attempt(strSql, [&](auto& connection) { connection.Execute(strSql); });
}

bool ExecuteQuery(const std::string& strSql, const std::vector<int>& vcValues,
                  const std::function<void(const Tablyx::CSQLite3Recordset&)>& readRow)
{
    return Attempt(strSql, [&](auto& connection) {
        Tablyx::CSQLite3Recordset records;
        // An error midway gives false, but the rows before it have already gone to readRow, so a
        // caller may hold part of the result.
        for (connection.Execute(strSql, records, vcValues); !records.IsEOF(); records.Next())
            readRow(records);
    });
}

std::unique_lock<std::recursive_mutex> LockEdits()
{
    return std::unique_lock(g_editMutex);
}

bool InTransaction(const std::function<bool()>& edit)
{
    const auto editLock = LockEdits();
    // A nested call neither commits nor rolls back. Its false undoes the work only if the outer
    // edit returns false as well.
    if (g_pCommitActions)
        return edit();
    if (!Attempt("BEGIN", [](auto& connection) { connection.Begin(); }))
        return false;

    Actions actions;
    g_pCommitActions = &actions;
    const bool bWritten = edit();
    // Cleared before the actions run, so that an AfterCommit made by one of them is carried out at
    // once instead of growing the vector during the loop.
    g_pCommitActions = nullptr;

    if (!bWritten || !Attempt("COMMIT", [](auto& connection) { connection.Commit(); })) {
        g_connection.Rollback();
        return false;
    }
    // Runs with the edit lock still held, in the order of registration; after a rollback the
    // actions are dropped unrun.
    for (const auto& apply : actions)
        apply();
    return true;
}

void AfterCommit(std::function<void()> apply)
{
    // Reads shared state, so the caller must hold the edit lock. Outside a transaction the action
    // runs immediately.
    if (g_pCommitActions)
        g_pCommitActions->push_back(std::move(apply));
    else
        apply();
}

} // namespace Cartolane
