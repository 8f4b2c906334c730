#pragma once

#include "Tablyx/SQLite3Recordset.h"
#include "Tablyx/SQlite3Error.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace Tablyx {

/// The text with its quotes doubled, to stand between single quotes in a statement.
std::string EscapeText(std::string_view strText);

/// One connection to an SQLite file, for any number of threads. Failures throw `CSQlite3Error`.
///
/// Changes go through a write-ahead log: one that has returned survives the death of the process,
/// without a wait for the disk. A power cut may take back the last changes but damages nothing.
class CSQLite3Conn
{
public:
    CSQLite3Conn() = default;
    ~CSQLite3Conn();

    /// `strPath` is UTF-8; `bCreate` makes a missing file; `strVfs` names SQLite's file-system
    /// layer, empty for the default.
    void Open(const std::string& strPath, bool bCreate, const std::string& strVfs = {});
    void Close();
    bool IsOpen() const;

    /// Runs one or more statements.
    void Execute(const std::string& strSql);
    /// Runs a query and leaves `records` on its first row. `vcValues` stand for its "?" marks; a
    /// query that has some is compiled only once.
    void Execute(const std::string& strSql, CSQLite3Recordset& records,
                 const std::vector<int>& vcValues = {});

    /// From a successful `Begin` to the same thread's `Commit` or `Rollback` other threads wait,
    /// so their statements never become part of the transaction.
    void Begin();
    /// A commit that fails has rolled back.
    void Commit();
    /// Does nothing outside a transaction, and never throws.
    void Rollback();

private:
    using Lock = std::unique_lock<std::recursive_mutex>;
    using Statement = std::shared_ptr<sqlite3_stmt>;

    Lock LockOpen() const;
    Statement Compile(const std::string& strSql);
    Statement CompileOnce(const std::string& strSql);
    int TryExecute(const char* szSql);

    mutable std::recursive_mutex m_mutex;
    Lock m_transactionLock;
    sqlite3* m_pDatabase = nullptr;
    std::map<std::string, Statement> m_mapCompiled;
};

} // namespace Tablyx
