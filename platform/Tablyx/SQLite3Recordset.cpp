#include "Tablyx/SQLite3Recordset.h"

#include "Tablyx/SQlite3Error.h"

#include <sqlite3.h>

namespace Tablyx {

void CSQLite3Recordset::Next()
{
    if (IsEOF())
        return;
    const int iResult = sqlite3_step(m_pStatement.get());
    if (iResult == SQLITE_ROW)
        return;
    const std::string strMessage = sqlite3_errmsg(sqlite3_db_handle(m_pStatement.get()));
    Close();
    if (iResult != SQLITE_DONE)
        throw CSQlite3Error(strMessage);
}

int CSQLite3Recordset::GetColumnCount() const
{
    return sqlite3_column_count(m_pStatement.get());
}

int CSQLite3Recordset::GetInt(int iColumn) const
{
    return sqlite3_column_int(m_pStatement.get(), iColumn);
}

double CSQLite3Recordset::GetDouble(int iColumn) const
{
    return sqlite3_column_double(m_pStatement.get(), iColumn);
}

std::string CSQLite3Recordset::GetString(int iColumn) const
{
    const unsigned char* pText = sqlite3_column_text(m_pStatement.get(), iColumn);
    return pText ? reinterpret_cast<const char*>(pText) : "";
}

void CSQLite3Recordset::Close()
{
    // The connection may keep the statement, which must not go on holding the file.
    sqlite3_reset(m_pStatement.get());
    m_pStatement.reset();
    m_connectionLock = {};
}

} // namespace Tablyx
