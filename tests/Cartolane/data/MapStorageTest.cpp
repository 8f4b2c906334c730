/*
 * Runs map edits, imports and starts against an SQLite file that is locked, full, read-only,
 * damaged or gone, and compares three views: the rows in the file, the rows in memory and the rows
 * noted in init. Each test gets a new site with the same five rows. The failure tests break the
 * file, let VerifyEveryEditFails try the edits and, where the fault can be lifted, end in
 * VerifyRecovery. The import tests move the database away, start on an empty one and read the
 * moved file back in.
 */
#include "Probes.h"

#include "Cartolane/data/AbstractDBOperation.h"
#include "Fundix/Log.h"

#include <csignal>
#include <sys/resource.h>

using namespace Cartolane;
using namespace Test;

namespace {

constexpr int PageBytes = 4096;

/// Acts like a full disk: no file of the process grows beyond the write-ahead log's present size.
auto FillTheDisk()
{
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops; the hard limit stays, because an unprivileged process could not
    // raise it again and the returned function would have no effect.
    const rlimit full{rlim_t(ReadBytes(EmapPath() + "-wal").size()), before.rlim_max};
    // The default action of SIGXFSZ ends the process. Ignored, it lets the write fail with EFBIG,
    // which SQLite reports as an ordinary error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    return [before] { setrlimit(RLIMIT_FSIZE, &before); };
}

} // namespace

class CMapStorageTest : public QObject
{
    Q_OBJECT

    /// The edits that answered true, of one of each sort.
    QStringList TryEveryEdit()
    {
        const HeldElement pCamera = HoldElement(Kind::Camera, 2);
        int iNewID = NoID;
        // A braced list is evaluated from left to right, so the edits run as written and the
        // deletion of map 1, which the others work on, comes last. The std::map sorts by name only
        // afterwards.
        const std::map<QString, bool> results = {
            {"add map", m_site->AddEmap(2) != NoID},
            {"add child", m_site->AddChildEmap(1) != NoID},
            {"add hotspot", m_site->AddHotspot(1, Kind::Door, 1) != NoID},
            {"add hot zone", m_site->AddHotZone(2, 1) != NoID},
            {"rename map", Facade::ModifyEmapName(1, "New")},
            {"picture", Facade::ModifyEmapPath(1, "new.jpg")},
            {"scale", Facade::WriteScaleToDB(1, 2)},
            {"rename hotspot", Facade::ModifyCameraHotspotName(1, 1, "New")},
            {"move hot zone", Facade::WriteHotRegionPosToDB(1, 9, 9, 1)},
            {"move all",
             Facade::WriteAllElementPosToDB(1, {{1, 8, 8}}, {}, {{1, 8, 8}}, {}, {}, {})},
            {"rebind",
             Facade::RebindHotspot(Kind::Camera, 1, 1, pCamera.get(), "", 0, 0, {}, 0, iNewID)},
            {"delete hotspot", Facade::DeleteCameraHotspot(2, 2)},
            {"delete map", Facade::DeleteEmap(1)},
        };
        QStringList accepted;
        for (const auto& [strEdit, bAccepted] : results) {
            if (bAccepted)
                accepted << strEdit;
        }
        return accepted;
    }

    // Besides the refusals, checks that they leave no trace: no notice, no changed row in memory,
    // no element still held. A failing check returns from this helper only, so the caller still
    // goes on to lift its lock or limit.
    void VerifyEveryEditFails()
    {
        // Counted before TryEveryEdit takes its camera; that one is given back when the function
        // returns, so both counts must agree.
        const int nHandOuts = m_site->Groups()->CountHandOuts();
        CNotices notices;
        QCOMPARE(TryEveryEdit(), QStringList());
        QCOMPARE(notices.Take(), "");
        QCOMPARE(MemoryRows(), m_rows);
        QCOMPARE(m_site->Groups()->CountHandOuts(), nHandOuts);
        QVERIFY(LogText().contains("ERROR [Emap]"));
    }

    // To be called once the fault is lifted. The deletion shows that the same running site can
    // write again without a restart.
    void VerifyRecovery()
    {
        QCOMPARE(FileRows(), m_rows);
        QVERIFY(Facade::DeleteEmap(2));
        QCOMPARE(MemoryRows(), FileRows());
    }

    /// Moves the present database away as an older client's, and starts on an empty one.
    QString SetAsideAsOldFile()
    {
        m_site->Stop();
        const QString strOld = m_site->Path("it's an old Emap");
        QFile::rename(m_site->Path("Emap"), strOld);
        m_site->Start();
        return strOld;
    }

    std::optional<CMapDataFixture> m_site;
    // The file's rows as init left them, which the tests use as the expected state.
    QStringList m_rows;

private slots:
    void init()
    {
        m_site.emplace();
        // The inner calls run first: map 1 for group 1, then its child map 2, then the hot zone.
        // With one camera hotspot on each map that makes two maps, one zone and two hotspots, five
        // rows.
        m_site->AddHotZone(1, m_site->AddChildEmap(m_site->AddEmap(1)));
        m_site->AddHotspot(1, Kind::Camera, 1);
        m_site->AddHotspot(2, Kind::Camera, 1);
        m_rows = FileRows();
        QCOMPARE(m_rows.size(), 5);
    }

    void cleanup() { m_site.reset(); }

    void Locked()
    {
        Tablyx::CSQLite3Conn other;
        other.Open(EmapPath(), false);
        // The transaction stays open on a second connection during the edits. The file is compared
        // only after the rollback.
        other.Begin();
        VerifyEveryEditFails();
        other.Rollback();
        VerifyRecovery();
    }

    void Full()
    {
        const auto freeTheDisk = FillTheDisk();
        VerifyEveryEditFails();
        freeTheDisk();
        VerifyRecovery();
    }

    void ReadOnly()
    {
        // Permissions do not stop root; a format version from the future stops everybody.
        constexpr int WriteVersionOffset = 18;
        m_site->Stop();
        // Byte 18 of the SQLite header is the write version and byte 19 the read version. A write
        // version above 2 makes the file read-only, while the untouched read version still lets
        // the start load the maps.
        QVERIFY(WriteBytes(EmapPath(), WriteVersionOffset, "\x03"));
        QVERIFY(m_site->Start());
        VerifyEveryEditFails();
        QCOMPARE(FileRows(), m_rows);
    }

    void DamagedWhileRunning()
    {
        CloseEmapDatabase();
        // Skips page 1, which holds the header, and overwrites the next five pages, bytes 4096 to
        // 24575.
        QVERIFY(WriteBytes(EmapPath(), PageBytes, QByteArray(5 * PageBytes, 'x')));
        const QByteArray damaged = ReadBytes(EmapPath());
        VerifyEveryEditFails();
        // The start has to refuse the damaged file and leave its bytes as they are, not replace it
        // with an empty database.
        QVERIFY(!m_site->Restart());
        QCOMPARE(ReadBytes(EmapPath()), damaged);
    }

    void CannotBeOpened()
    {
        CloseEmapDatabase();
        // A directory of the same name makes opening fail, where a merely missing file could be
        // created anew.
        QVERIFY(QFile::remove(m_site->Path("Emap")) && QDir().mkdir(m_site->Path("Emap")));
        VerifyEveryEditFails();
        // Thirteen edits fail for the same reason, yet the log gets a single line.
        QCOMPARE(LogText().count('\n'), 1);
    }

    void ALateFailureTakesBackTheEarlierRows()
    {
        // RAISE(FAIL) stops the statement but neither undoes its earlier changes nor ends the
        // transaction, so the rows written before it vanish only if the edit rolls back. Trigger B
        // is limited to hotspot 1, because VerifyRecovery later deletes map 2 along with hotspot
        // 2.
        ExecuteOnFile(
            "CREATE TRIGGER A BEFORE UPDATE ON HotZone BEGIN SELECT RAISE(FAIL, 'no'); END;"
            "CREATE TRIGGER B BEFORE DELETE ON HotSpot WHEN old.ID = 1 "
            "BEGIN SELECT RAISE(FAIL, 'no'); END;");
        const HeldElement pCamera = HoldElement(Kind::Camera, 2);
        const int nHandOuts = m_site->Groups()->CountHandOuts();
        int iNewID = NoID;
        CNotices notices;
        QVERIFY(!Facade::WriteAllElementPosToDB(1, {{1, 8, 8}}, {}, {{1, 8, 8}}, {}, {}, {}));
        QVERIFY(!Facade::RebindHotspot(Kind::Camera, 1, 1, pCamera.get(), "", 0, 0, {}, 0, iNewID));
        QVERIFY(!Facade::DeleteEmap(1));
        QCOMPARE(notices.Take(), "");
        QCOMPARE(MemoryRows(), m_rows);
        QCOMPARE(m_site->Groups()->CountHandOuts(), nHandOuts);
        VerifyRecovery();
    }

    void MapsOfAnUnknownGroupAreSkippedAndKept()
    {
        m_site->Stop();
        m_site->Run("delete group 1");
        QVERIFY(m_site->Start());
        QCOMPARE(MemoryRows(), QStringList());
        QCOMPARE(FileRows(), m_rows);
        // The skipped maps still occupy IDs 1 and 2 in the file, so the new map has to get 3.
        QCOMPARE(m_site->AddEmap(2), 3);
    }

    void ImportedMapsAreThereAtOnce()
    {
        const QString strOld = SetAsideAsOldFile();
        CNotices notices;
        CAbstractDBOperation operation;
        QVERIFY(operation.ImportDatabase(strOld));
        // Importing the same file again succeeds and adds nothing: the rows below are still the
        // original five.
        QVERIFY(operation.ImportDatabase(strOld));
        QCOMPARE(notices.Take(), "all|1|1 all|1|2 all|3|2");
        QCOMPARE(FileRows(), m_rows);
        QCOMPARE(MemoryRows(), m_rows);
    }

    void AFailedImportChangesNothing_data()
    {
        QTest::addColumn<QString>("strFile");
        QTest::addColumn<QString>("strOnOld");
        QTest::addColumn<QString>("strOnNew");
        // The content is intact here, so the name alone has to cause the refusal.
        QTest::newRow("lower case") << "emap"
                                    << ""
                                    << "";
        QTest::newRow("table missing") << "OldEmap"
                                       << "DROP TABLE HotZone"
                                       << "";
        QTest::newRow("column missing") << "OldEmap"
                                        << "ALTER TABLE HotZone DROP COLUMN Color"
                                        << "";
        // The one case that changes the new database: its hot zone 1 differs from the hot zone 1
        // being imported.
        QTest::newRow("id in use") << "OldEmap"
                                   << ""
                                   << "INSERT INTO HotZone (ID) VALUES (1)";
        QTest::newRow("second map of a group") << "OldEmap"
                                               << "INSERT INTO Emap (ID, GroupID) VALUES (0, 1)"
                                               << "";
        QTest::newRow("two maps of a group without one")
            << "OldEmap"
            << "INSERT INTO Emap (ID, GroupID, ParentEmapID) VALUES (8, 3, -1), (9, 3, 7)"
            << "";
    }

    void AFailedImportChangesNothing()
    {
        QFETCH(QString, strFile);
        QFETCH(QString, strOnOld);
        QFETCH(QString, strOnNew);
        QVERIFY(QFile::rename(SetAsideAsOldFile(), m_site->Path(strFile)));
        ExecuteOnFile(strOnOld.toStdString(), m_site->Path(strFile).toStdString());
        ExecuteOnFile(strOnNew.toStdString());
        const QStringList rows = FileRows();

        QVERIFY(!CAbstractDBOperation().ImportDatabase(m_site->Path(strFile)));
        QVERIFY(!CAbstractDBOperation().ImportDatabase(m_site->Path("MissingEmap")));
        // SQLite can create a file that it is asked to open, so a failed import must not leave an
        // empty one behind.
        QVERIFY(!QFile::exists(m_site->Path("MissingEmap")));
        QCOMPARE(FileRows(), rows);
    }

    void aRefusalQuotesTheFileAsShownNeverObeyed_data()
    {
        QTest::addColumn<QString>("strGroupID");
        QTest::addColumn<QString>("strQuoted");
        // Control characters have to come out as visible codes, for example the single character
        // U+009B as the four characters \x9b. The next row has 100 letters cut to 80 plus three
        // dots.
        QTest::newRow("escapes") << "7\x1b[2J\x1b]0;x\x07\u009b1m"
                                 << "7\\x1b[2J\\x1b]0;x\\x07\\x9b1m";
        QTest::newRow("long text") << QString(100, 'g') << QString(80, 'g') + "...";
    }

    void aRefusalQuotesTheFileAsShownNeverObeyed()
    {
        QFETCH(QString, strGroupID);
        QFETCH(QString, strQuoted);
        const QString strOld = SetAsideAsOldFile();
        // SQLite stores text even in a column meant for numbers. Both rows get the same group,
        // which brings about the refusal whose message is checked.
        ExecuteOnFile(QString("INSERT INTO Emap (ID, GroupID) VALUES (8, '%1'), (9, '%1')")
                          .arg(strGroupID)
                          .toStdString(),
                      strOld.toStdString());
        // Drops any message left from the start, so that the one read below stems from the import.
        Fundix::details::CLog::TakeLastMessage();
        QVERIFY(!CAbstractDBOperation().ImportDatabase(strOld));
        const QString strReason = QString::fromStdString(Fundix::details::CLog::TakeLastMessage());
        QVERIFY2(strReason.endsWith(": group " + strQuoted + " would get a second map"),
                 qPrintable(strReason));
    }

    void TheFirstStartTakesOverAPreviousDatabase()
    {
        m_site->Stop();
        QVERIFY(QDir().mkdir(m_site->Path("previous")));
        QVERIFY(QFile::rename(m_site->Path("Emap"), m_site->Path("previous/Emap")));
        const std::string strPrevious = m_site->Path("previous/Emap").toStdString();

        // With the table renamed the check has to fail and name the cause. Renaming it back then
        // shows that the refusal did not spoil the later takeover.
        ExecuteOnFile("ALTER TABLE HotZone RENAME TO Other", strPrevious);
        CDBCheckImpl check;
        QVERIFY(!check.Check());
        QVERIFY2(check.GetErrorText().contains("no such table"), qPrintable(check.GetErrorText()));

        ExecuteOnFile("ALTER TABLE Other RENAME TO HotZone", strPrevious);
        QVERIFY(m_site->Start());
        QCOMPARE(MemoryRows(), m_rows);
    }
};

QTEST_MAIN(CMapStorageTest)
#include "MapStorageTest.moc"
