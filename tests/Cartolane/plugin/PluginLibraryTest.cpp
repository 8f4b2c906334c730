/*
 * Loads the built plug-in library and drives it through its host interface, checking its identity,
 * exported symbols, start-up, shutdown and refusal of an unusable database. Each test gets a fresh
 * site whose groups object is handed to the plug-in in `init`, before the test calls `InitPlugin`.
 * Results are read from the outside: the journal's messages, the log and the database file.
 * `cleanup` shuts the plug-in down while the site it was given still exists.
 */
#include "ovraclient/Plugin.h"
#include "support/DatabaseFile.h"
#include "support/SiteFixture.h"

#include <QtTest>

using namespace Test;
using ovraclient::IClientAppPluginAPI;

/// Knows the plug-in as a host does: only through its library.
class CPluginLibraryTest : public QObject
{
    Q_OBJECT

    QPluginLoader m_loader{QCoreApplication::applicationDirPath() + "/Cartolane"};
    // Made anew for each test, whereas the loader keeps the library and its single root object
    // through all of them.
    std::optional<CSiteFixture> m_site;
    IClientAppPluginAPI* m_pPlugin = nullptr;

private slots:
    void init()
    {
        m_site.emplace();
        // Null if loading fails, and also if the loaded object does not offer this interface.
        m_pPlugin = qobject_cast<IClientAppPluginAPI*>(m_loader.instance());
        QVERIFY2(m_pPlugin, qPrintable(m_loader.errorString()));
        m_pPlugin->SetHostClient(m_site->Groups());
    }

    void cleanup()
    {
        // Also runs after tests that never called `InitPlugin` or have already shut down, so
        // `UninitPlugin` must bear both.
        if (m_pPlugin)
            m_pPlugin->UninitPlugin();
        m_site.reset();
    }

    void NamesItself()
    {
        QCOMPARE(m_loader.metaData()["IID"].toString(), "Cartolane");
        QCOMPARE(m_loader.metaData()["className"].toString(), "CCartolane");
        QCOMPARE(m_pPlugin->GetPluginName(), "Cartolane");
        QObject* pObject = m_loader.instance();
        // The class name must lead to the object itself, the interface's name and identifier to
        // the interface pointer, which need not have the same address.
        QCOMPARE(pObject->qt_metacast("Cartolane::CCartolane"), pObject);
        QCOMPARE(pObject->qt_metacast("IClientAppPluginAPI"), m_pPlugin);
        QCOMPARE(pObject->qt_metacast("com.ovraclient.IClientAppPluginAPI/1.1.3"), m_pPlugin);
    }

    void ExportsOnlyItsEntryPointsAndTheLockMembers()
    {
        QProcess nm;
        nm.start("nm", {"-DC", "--defined-only", "--format=just-symbols", m_loader.fileName()});
        QVERIFY(nm.waitForFinished());
        QStringList symbols = QString(nm.readAll()).split('\n', Qt::SkipEmptyParts);
        // Constructors and destructors can have several symbols that demangle to the same text.
        symbols.removeDuplicates();
        symbols.sort();
        QCOMPARE(symbols,
                 (QStringList{"QPX_Guard::QPX_Guard(QPX_Mutex*)", "QPX_Guard::Release()",
                              "QPX_Guard::operator=(QPX_Guard const&)", "QPX_Guard::~QPX_Guard()",
                              "QPX_Mutex::operator=(QPX_Mutex const&)",
                              "QPX_Sema::operator=(QPX_Sema const&)", "qt_plugin_instance",
                              "qt_plugin_query_metadata"}));
    }

    void WatchesTheHostOnlyBetweenStartUpAndShutdown()
    {
        QVERIFY(!m_pPlugin->GetDBOperation() && !m_pPlugin->GetAppUI());
        QVERIFY(m_pPlugin->InitPlugin());
        // Starts with an entry to show that the list is replaced, not appended to.
        std::vector<std::string> vcNames{"Other"};
        m_pPlugin->GetDBOperation()->GetDatabaseNames(vcNames);
        QCOMPARE(vcNames, std::vector<std::string>{"Emap"});
        m_pPlugin->UninitPlugin();
        QVERIFY(!m_pPlugin->GetDBOperation());

        // Written while the plug-in is stopped, so that the next `InitPlugin` loads them: A
        // belongs to group 1 and B to group 2.
        ExecuteOnFile("INSERT INTO Emap VALUES (1, 'A', 1, 'a.jpg', 0, 0, 0, 1, -1), "
                      "(2, 'B', 2, 'b.jpg', 0, 0, 0, 1, -1)");
        QVERIFY(m_pPlugin->InitPlugin());
        m_site->Run("locate door 1");
        QCOMPARE(Journal::Messages(), QStringList{"No hotspot found in door."});
        m_site->Run("delete group 1");
        m_pPlugin->UninitPlugin();
        // The plug-in has shut down and no longer reacts, so B stays in the file, while A went
        // with group 1.
        m_site->Run("delete group 2");
        QCOMPARE(QueryFile("SELECT Name FROM Emap"), QStringList{"B"});
        QCOMPARE(m_site->Groups()->CountHandOuts(), 0);
    }

    void WhatElseTheHostHandsOverLeavesItsClientInPlace()
    {
        int iAux1 = 0;
        int iAux2 = 0;
        // The two ints reveal a write through these pointers: their sum must still be zero at the
        // end.
        m_pPlugin->SetHostAuxInterface1(&iAux1);
        m_pPlugin->SetHostAuxInterface2(&iAux2);
        for (auto setOption :
             {&IClientAppPluginAPI::SetHostOption1, &IClientAppPluginAPI::SetHostOption2,
              &IClientAppPluginAPI::SetHostOption3, &IClientAppPluginAPI::SetHostOption4,
              &IClientAppPluginAPI::SetHostOption5, &IClientAppPluginAPI::SetHostOption6,
              &IClientAppPluginAPI::SetHostOption7, &IClientAppPluginAPI::SetHostOption8})
            (m_pPlugin->*setOption)(0xFFFFFFFF);

        QVERIFY(m_pPlugin->InitPlugin());
        m_site->Run("locate door 1");
        // The answer about the door's groups shows the client from `init` still at work. It
        // differs from the one in the test above because no map is stored here.
        QCOMPARE(Journal::Messages(), QStringList{"No Emap found in door's groups."});
        QCOMPARE(iAux1 + iAux2, 0);
    }

    void RefusesAnUnusableDatabaseAndLeavesItAlone_data()
    {
        QTest::addColumn<QString>("strSql");
        QTest::addColumn<QByteArray>("reason");
        QTest::newRow("not a database") << "" << QByteArray("file is not a database");
        QTest::newRow("other columns") << "CREATE TABLE Emap (Name, ID)" << QByteArray("columns");
    }

    void RefusesAnUnusableDatabaseAndLeavesItAlone()
    {
        QFETCH(QString, strSql);
        QFETCH(QByteArray, reason);
        // One data row fills the file with 1000 'x' bytes, the other runs its SQL to create a
        // table with the wrong columns.
        if (strSql.isEmpty())
            QVERIFY(WriteBytes(EmapPath(), 0, QByteArray(1000, 'x')));
        else
            ExecuteOnFile(strSql.toStdString());
        // Taken after the damage, so that the final comparison covers only what the plug-in did.
        const QByteArray before = ReadBytes(EmapPath());

        QVERIFY(!m_pPlugin->InitPlugin());
        QVERIFY(!m_pPlugin->GetDBOperation());
        QCOMPARE(LogText().count("FATAL [Cartolane] InitDatabase error, msg: "), 1);
        QVERIFY2(LogText().contains(reason), LogText());
        QCOMPARE(ReadBytes(EmapPath()), before);
    }
};

QTEST_MAIN(CPluginLibraryTest)
#include "PluginLibraryTest.moc"
