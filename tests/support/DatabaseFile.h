#pragma once

#include "Fundix/Log.h"
#include "Strativa/DBSchema.h"
#include "Tablyx/SQLite3Conn.h"

#include <QFile>
#include <QStringList>

namespace Test {

/// The map database of the current data folder.
inline std::string EmapPath()
{
    return Strativa::DBSchema::GetPath("Emap");
}

/// Runs statements on a connection of their own, as another program would.
inline void ExecuteOnFile(const std::string& strSql, const std::string& strPath = EmapPath())
{
    Tablyx::CSQLite3Conn connection;
    connection.Open(strPath, true);
    connection.Execute(strSql);
}

/// One text a row, its columns separated by "|".
inline QStringList Query(Tablyx::CSQLite3Conn& connection, const std::string& strSql)
{
    QStringList rows;
    Tablyx::CSQLite3Recordset records;
    for (connection.Execute(strSql, records); !records.IsEOF(); records.Next()) {
        QStringList cells;
        for (int i = 0; i < records.GetColumnCount(); ++i)
            cells << QString::fromStdString(records.GetString(i));
        rows << cells.join('|');
    }
    return rows;
}

/// The same on a connection of its own.
inline QStringList QueryFile(const std::string& strSql, const std::string& strPath = EmapPath())
{
    Tablyx::CSQLite3Conn connection;
    connection.Open(strPath, false);
    return Query(connection, strSql);
}

/// Empty for a file that is not there.
inline QByteArray ReadBytes(const std::string& strPath)
{
    QFile file(QString::fromStdString(strPath));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// Overwrites a part of the file, which is made if it is not there.
inline bool WriteBytes(const std::string& strPath, qint64 iOffset, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(strPath));
    return file.open(QIODevice::ReadWrite) && file.seek(iOffset)
           && file.write(bytes) == bytes.size();
}

inline QByteArray LogText()
{
    return ReadBytes(Fundix::details::CLog::GetFilePath());
}

} // namespace Test
