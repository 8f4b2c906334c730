/*
 * Runs SQL through one connection against database files in a temporary folder and checks the
 * results, the errors and the state left after an error. The connection is reopened on a new file
 * for each test, and two tests also use it from a second thread. They depend on a transaction
 * belonging to the thread that began it, although both threads share the connection.
 */
#include "Tablyx/SQLite3Conn.h"

#include <QtTest>

#include <thread>

using namespace Tablyx;

class CSQLite3ConnTest : public QObject
{
    Q_OBJECT

    std::string ReadText(const std::string& strQuery)
    {
        CSQLite3Recordset records;
        m_connection.Execute(strQuery, records);
        return records.GetString(0);
    }

    // Declared before the connection and so destroyed after it: the folder still exists while the
    // connection is torn down.
    QTemporaryDir m_folder;
    CSQLite3Conn m_connection;

private slots:
    void init()
    {
        // The file is named after the running test, so CREATE TABLE never meets a table T from an
        // earlier one.
        m_connection.Open(m_folder.filePath(QTest::currentTestFunction()).toStdString(), true);
        m_connection.Execute("CREATE TABLE T (ID INTEGER PRIMARY KEY, Name TEXT);");
    }

    void NullReadsAsNothingAndAFailedQueryLeavesNoRows()
    {
        CSQLite3Recordset records;
        // MAX over an empty table gives one row holding NULL, not zero rows. The recordset is
        // therefore not at its end, and the value reads as 0 or "".
        m_connection.Execute("SELECT MAX(ID) FROM T;", records);
        QVERIFY(!records.IsEOF());
        QCOMPARE(records.GetInt(0), 0);
        QCOMPARE(records.GetString(0), "");

        // The recordset still holds the row from above, which the failed query has to clear.
        QVERIFY_EXCEPTION_THROWN(m_connection.Execute("SELECT * FROM None;", records),
                                 CSQlite3Error);
        QVERIFY(records.IsEOF());
        QCOMPARE(records.GetInt(0), 0);
    }

    void AQueryWithValuesCanBeRepeatedNestedAndLeftHalfRead()
    {
        const std::string strQuery = "SELECT ID FROM T WHERE ID >= ?;";
        m_connection.Execute("INSERT INTO T (ID) VALUES (1), (2), (3);");
        for (const int iFrom : {1, 2}) {
            CSQLite3Recordset outer;
            CSQLite3Recordset inner;
            m_connection.Execute(strQuery, outer, {iFrom});
            // Both recordsets read the same query text at once with different values. In the first
            // round outer starts at 1 and inner at 2, and neither is read to its end.
            m_connection.Execute(strQuery, inner, {iFrom + 1});
            QCOMPARE(outer.GetInt(0), iFrom);
            QCOMPARE(inner.GetInt(0), iFrom + 1);
        }
        // Refused as long as any query is still reading.
        m_connection.Execute("DROP TABLE T;");
    }

    void AMissingFileIsMadeOnlyWhenAskedFor()
    {
        const QString strPath = m_folder.filePath("missing");
        QVERIFY_EXCEPTION_THROWN(m_connection.Open(strPath.toStdString(), false), CSQlite3Error);
        // The failed Open() also leaves the connection without the database that init() had
        // opened.
        QVERIFY_EXCEPTION_THROWN(m_connection.Execute("SELECT 1;"), CSQlite3Error);
        QVERIFY(!QFile::exists(strPath));
    }

    void ARollbackNeverTakesAnotherThreadsStatementWithIt()
    {
        constexpr int Rows = 200;
        std::atomic<bool> bDone{false};
        std::thread other([&] {
            for (int i = 0; i < Rows; ++i)
                m_connection.Execute("INSERT INTO T (Name) VALUES ('kept');");
            bDone = true;
        });
        // The bound ends the loop even if the other thread never reports that it is done.
        for (int i = 0; i < 10 * Rows && !bDone; ++i) {
            m_connection.Begin();
            m_connection.Execute("INSERT INTO T (Name) VALUES ('dropped');");
            // Invites the other thread to insert while the transaction is open, the moment at
            // which a rollback could take its row along.
            std::this_thread::yield();
            m_connection.Rollback();
        }
        other.join();
        // A lost row would lower the count, and a surviving 'dropped' would show up among the
        // names.
        QCOMPARE(ReadText("SELECT COUNT(*) || ' ' || group_concat(DISTINCT Name) FROM T;"),
                 "200 kept");
    }

    void AFailedCommitLeavesNoTransactionOpen()
    {
        m_connection.Execute("PRAGMA foreign_keys = ON;"
                             "CREATE TABLE U (Ref REFERENCES T DEFERRABLE INITIALLY DEFERRED);");
        m_connection.Begin();
        m_connection.Execute("INSERT INTO U VALUES (7);");
        QVERIFY_EXCEPTION_THROWN(m_connection.Commit(), CSQlite3Error);

        std::string strCount;
        // SQLite keeps a transaction open when a deferred key fails its commit, so the count of 0
        // shows that Commit() rolled it back.
        std::thread([&] { strCount = ReadText("SELECT COUNT(*) FROM U;"); }).join();
        QCOMPARE(strCount, "0");
    }
};

QTEST_GUILESS_MAIN(CSQLite3ConnTest)
#include "SQLite3ConnTest.moc"
