#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace Tablyx {
class CSQLite3Conn;
class CSQLite3Recordset;
} // namespace Tablyx

// The map database, and the rule by which it and memory stay in step: an edit holds the edit lock,
// writes its rows, and changes memory and posts notices only through `AfterCommit`. A failure is
// logged here and answered with false.
namespace Cartolane {

constexpr char EmapDatabaseName[] = "Emap";

void LogDataError(const std::string& strMessage);

/// The one connection. The first use opens it, and leaves it unopened if that fails.
Tablyx::CSQLite3Conn* GetEmapDBConn();
/// The next use opens the file in the data folder again.
void CloseEmapDatabase();

bool ExecuteSql(const std::string& strSql);
/// Calls `readRow` for each row; false also when the rows could not be read to the end.
/// `vcValues` stand for the query's "?" marks.
bool ExecuteQuery(const std::string& strSql, const std::vector<int>& vcValues,
                  const std::function<void(const Tablyx::CSQLite3Recordset&)>& readRow);

/// Lets one thread at a time change map data. It is recursive and is taken before any other lock
/// of the layer; readers never take it. The host's event handlers wait for it, so nothing is
/// unregistered from the host while it is held.
[[nodiscard]] std::unique_lock<std::recursive_mutex> LockEdits();

/// Runs `edit` under the edit lock and keeps all of its rows, or none when it answers false. It
/// must answer false as soon as a write fails. An inner call joins the outer one.
bool InTransaction(const std::function<bool()>& edit);

/// Under the edit lock: runs `apply` when the rows written so far are stored for good, which
/// outside a transaction is at once. After a rollback it is destroyed without having run.
void AfterCommit(std::function<void()> apply);

} // namespace Cartolane
