#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Migrana {

struct ColumnStruct
{
    std::string strName;
    std::string strType;
};

struct TableStruct
{
    std::string strName;
    std::vector<ColumnStruct> columns;
    /// The columns of the table's index, separated by commas; empty for none.
    std::string strIndexColumns;
};

/// A condition on the rows that an import brings. The query runs before they are copied, with the
/// file to import attached as "source"; each text that it answers stands for a row that breaks the
/// condition, and `describe` turns the first one into the reason of the refusal.
struct ImportRuleStruct
{
    std::string strQuery;
    std::function<std::string(const std::string& strFound)> describe;
};

/// Brings database files into shape. No operation removes or changes a row; paths are UTF-8.
class CDBUpdate
{
public:
    /// Creates the file and the tables that are missing. False when the file is damaged, or has a
    /// table that does not begin with the given columns. A complete file may be read-only.
    bool CheckTables(const std::string& strPath, const std::vector<TableStruct>& tables);

    /// Copies the rows of every table of the target from the source, by column name, all or
    /// nothing. A row that the target already has is passed over; one whose key the target uses
    /// for a different row fails the import, and so does a row that breaks one of the rules.
    bool ImportData(const std::string& strSourcePath, const std::string& strTargetPath,
                    const std::vector<ImportRuleStruct>& vcRules = {});

    /// Why the last operation answered false.
    const std::string& GetLastErrorMsg() const { return m_strLastError; }

private:
    std::string m_strLastError;
};

} // namespace Migrana
