#pragma once

#include "Tablyx/SQLite3Conn.h"

#include <QString>

namespace Host {

/// A second connection to the plug-in's map database, which can hold its write lock as another
/// program would. While it does, every change that the plug-in tries fails, after SQLite's wait for
/// a busy database; reading goes on. GUI thread only.
class CDatabaseBlocker
{
public:
    explicit CDatabaseBlocker(QString strPath) : m_strPath(std::move(strPath)) {}
    ~CDatabaseBlocker() { Release(); }

    /// Throws `CInputError` when the database cannot be opened or locked.
    void Hold();
    void Release();

private:
    const QString m_strPath;
    Tablyx::CSQLite3Conn m_connection;
};

} // namespace Host
