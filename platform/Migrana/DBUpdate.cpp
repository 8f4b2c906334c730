#include "Migrana/DBUpdate.h"

#include "Fundix/StringUtil.h"
#include "Tablyx/SQLite3Conn.h"

#include <QByteArray>

#include <algorithm>
#include <filesystem>

namespace Migrana {

namespace {

using Tablyx::CSQLite3Conn;
using Tablyx::EscapeText;
using Texts = std::vector<std::string>;

/// In backquotes a name that does not exist is an error; in double quotes it would be a text.
std::string Identifier(const std::string& strName)
{
    return "`" + Fundix::StringUtil::StringReplace(strName, "`", "``") + "`";
}

/// A path as an error names it: it ends in the reason, which a long path must not push out of a
/// log record, and it is shown, never obeyed.
std::string Quote(const std::string& strPath)
{
    return Fundix::StringUtil::QuoteInput(strPath, Fundix::StringUtil::MaxQuotedCharacters);
}

Texts ReadTexts(CSQLite3Conn& connection, const std::string& strQuery)
{
    Texts texts;
    Tablyx::CSQLite3Recordset records;
    for (connection.Execute(strQuery, records); !records.IsEOF(); records.Next())
        texts.push_back(records.GetString(0));
    return texts;
}

Texts ReadColumnNames(CSQLite3Conn& connection, const std::string& strTable)
{
    return ReadTexts(connection,
                     "SELECT name FROM pragma_table_info('" + EscapeText(strTable) + "', 'main');");
}

void CheckIntegrity(CSQLite3Conn& connection)
{
    for (const std::string& strFinding : ReadTexts(connection, "PRAGMA quick_check(1);")) {
        if (strFinding != "ok")
            throw std::runtime_error("the database is damaged: " + strFinding);
    }
}

void CreateTable(CSQLite3Conn& connection, const TableStruct& table)
{
    std::string strColumns;
    for (const ColumnStruct& column : table.columns)
        strColumns += (strColumns.empty() ? "" : ", ") + column.strName + " " + column.strType;

    connection.Begin();
    connection.Execute("CREATE TABLE " + table.strName + " (" + strColumns + ");");
    if (!table.strIndexColumns.empty()) {
        connection.Execute("CREATE INDEX " + table.strName + "Index ON " + table.strName + " ("
                           + table.strIndexColumns + ");");
    }
    connection.Commit();
}

void CheckTable(CSQLite3Conn& connection, const TableStruct& table)
{
    const Texts names = ReadColumnNames(connection, table.strName);
    const auto isNamed = [](const ColumnStruct& column, const std::string& strName) {
        return qstricmp(column.strName.c_str(), strName.c_str()) == 0;
    };
    if (names.empty())
        CreateTable(connection, table);
    else if (names.size() < table.columns.size()
             || !std::equal(table.columns.begin(), table.columns.end(), names.begin(), isNamed))
        throw std::runtime_error("table " + table.strName + " has other columns than expected");
}

void CopyRows(CSQLite3Conn& connection, const std::string& strTable)
{
    std::string strColumns;
    for (const std::string& strName : ReadColumnNames(connection, strTable))
        strColumns += (strColumns.empty() ? "" : ", ") + Identifier(strName);

    const std::string strTarget = "main." + Identifier(strTable);
    const std::string strSelect = "SELECT " + strColumns + " FROM ";
    connection.Execute("INSERT INTO " + strTarget + " (" + strColumns + ") " + strSelect + "source."
                       + Identifier(strTable) + " EXCEPT " + strSelect + strTarget + ";");
}

} // namespace

bool CDBUpdate::CheckTables(const std::string& strPath, const std::vector<TableStruct>& tables)
{
    try {
        CSQLite3Conn connection;
        connection.Open(strPath, true);
        CheckIntegrity(connection);
        for (const TableStruct& table : tables)
            CheckTable(connection, table);
        return true;
    } catch (const std::runtime_error& error) {
        m_strLastError = Quote(strPath) + ": " + error.what();
        return false;
    }
}

bool CDBUpdate::ImportData(const std::string& strSourcePath, const std::string& strTargetPath,
                           const std::vector<ImportRuleStruct>& vcRules)
{
    try {
        // SQLite would take some relative paths for URIs with options. The library's own errors
        // would quote the path whole, so only their reasons are taken.
        std::error_code error;
        const auto source =
            std::filesystem::absolute(std::filesystem::u8path(strSourcePath), error);
        const auto status = std::filesystem::status(source, error);
        if (status.type() == std::filesystem::file_type::not_found)
            throw std::runtime_error("no such file");
        if (!std::filesystem::exists(status))
            throw std::runtime_error(error.message());
        if (!std::filesystem::is_regular_file(status))
            throw std::runtime_error("not a file");

        CSQLite3Conn connection;
        connection.Open(strTargetPath, false);
        const Texts tables = ReadTexts(connection, "SELECT name FROM sqlite_schema WHERE type = "
                                                   "'table' AND name NOT GLOB 'sqlite_*';");
        connection.Execute("ATTACH '" + EscapeText(source.u8string()) + "' AS source;");
        connection.Begin();
        for (const ImportRuleStruct& rule : vcRules) {
            if (const Texts found = ReadTexts(connection, rule.strQuery); !found.empty())
                throw std::runtime_error(rule.describe(found.front()));
        }
        for (const std::string& strTable : tables)
            CopyRows(connection, strTable);
        connection.Commit();
        return true;
    } catch (const std::runtime_error& error) {
        m_strLastError = "cannot import " + Quote(strSourcePath) + ": " + error.what();
        return false;
    }
}

} // namespace Migrana
