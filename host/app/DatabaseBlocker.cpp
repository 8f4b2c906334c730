/*
 * Holds a transaction open on a connection of its own, which is open exactly while the lock is
 * held, so repeated calls do nothing.
 */
#include "host/app/DatabaseBlocker.h"

#include "Fundix/Journal.h"
#include "host/site/JsonNode.h"

namespace Host {

void CDatabaseBlocker::Hold()
{
    if (m_connection.IsOpen())
        return;
    try {
        m_connection.Open(m_strPath.toStdString(), false);
        m_connection.Begin();
    } catch (const Tablyx::CSQlite3Error& error) {
        // Closed again, so that a later `Hold` tries afresh and `Release` has nothing to roll
        // back.
        m_connection.Close();
        throw CInputError("database: " + QuoteInput(m_strPath) + ": " + error.what());
    }
    Fundix::Journal::Write(Fundix::Journal::Kind::Client,
                           {{"command", "database"}, {"locked", true}});
}

void CDatabaseBlocker::Release()
{
    if (!m_connection.IsOpen())
        return;
    m_connection.Rollback();
    m_connection.Close();
    Fundix::Journal::Write(Fundix::Journal::Kind::Client,
                           {{"command", "database"}, {"locked", false}});
}

} // namespace Host
