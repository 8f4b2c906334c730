#pragma once

#include <memory>
#include <mutex>
#include <string>

struct sqlite3_stmt;

namespace Tablyx {

/// The rows of one query, read as they are walked. Until it is at its end or destroyed it keeps
/// other threads off the connection, so it is a local variable of the thread that ran the query.
class CSQLite3Recordset
{
public:
    ~CSQLite3Recordset() { Close(); }

    /// Also true before a query, and after one that failed.
    bool IsEOF() const { return !m_pStatement; }
    /// Throws `CSQlite3Error` when the next row cannot be read.
    void Next();

    int GetColumnCount() const;
    /// Columns count from 0. NULL, a column that is not there and the end read as 0 or empty.
    int GetInt(int iColumn) const;
    double GetDouble(int iColumn) const;
    std::string GetString(int iColumn) const;

private:
    friend class CSQLite3Conn;

    void Close();

    std::unique_lock<std::recursive_mutex> m_connectionLock;
    std::shared_ptr<sqlite3_stmt> m_pStatement;
};

} // namespace Tablyx
