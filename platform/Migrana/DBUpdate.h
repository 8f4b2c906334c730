#pragma once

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

/// Brings database files into shape. No operation removes or changes a row; paths are UTF-8.
class CDBUpdate
{
public:
    /// Creates the file and the tables that are missing. False when the file is damaged, or has a
    /// table that does not begin with the given columns. A complete file may be read-only.
    bool CheckTables(const std::string& strPath, const std::vector<TableStruct>& tables);

    /// Copies the rows of every table of the target from the source, by column name, all or
    /// nothing. A row that the target already has is passed over; one whose key the target uses
    /// for a different row fails the import.
    bool ImportData(const std::string& strSourcePath, const std::string& strTargetPath);

    /// Why the last operation answered false.
    const std::string& GetLastErrorMsg() const { return m_strLastError; }

private:
    std::string m_strLastError;
};

} // namespace Migrana
