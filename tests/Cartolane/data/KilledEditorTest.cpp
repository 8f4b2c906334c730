/*
 * Kills a process again and again while it edits the map database, and checks what the file then
 * holds. The parent forks an editor, which reports through a pipe the SQL effect of an edit before
 * running it and the answer afterwards. The parent replays the accepted edits on a database in
 * memory and compares its tables with a copy of the file. A last edit without an answer may be
 * there or not, but not in part. The file passes from one editor to the next, so each must first
 * recover what the last one left.
 */
#include "Probes.h"
#include "support/Random.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace Cartolane;
using namespace Test;

namespace {

constexpr int Kills = 200;
// The random wait before a kill is at most 8 ms, so that kills hit different points of an edit.
constexpr int LongestRunUs = 8000;
// Maps 1 to 4 are used. A child is added only while map 4 is missing, so the ids stay in that
// range.
constexpr int LastEmapID = 4;
constexpr int TopEmapID = 1;
constexpr int ElementsOfAKind = 3;
/// Ends an editor that hangs, with another signal than the test's.
constexpr int HangSeconds = 60;

// An editor reports that it has started, and for each edit what it is about to do and the answer.
constexpr char Started[] = "started";
constexpr char Done[] = "done";
constexpr char Refused[] = "refused";

struct Edit
{
    /// What the edit is to do to the tables.
    QString strSql;
    std::function<bool()> run;
};

bool MoveEverything(int iEmapID, int iX)
{
    QList<EmapHotspotInfo> listHotspots;
    QList<EmapHotzoneInfo> listHotzones;
    Facade::GetEmapHotspotList(iEmapID, listHotspots);
    Facade::GetEmapHotzoneList(iEmapID, listHotzones);
    EmapPositions positions;
    for (const EmapHotspotInfo& hotspot : listHotspots)
        positions.hotSpots[IndexOf(hotspot.Type)].push_back({hotspot.ID, iX, 0});
    for (const EmapHotzoneInfo& hotzone : listHotzones)
        positions.hotZones.push_back({hotzone.ID, iX, 0});
    return Facade::WriteAllElementPosToDB(iEmapID, positions);
}

/// All maps are children of the top map, which stays. Ids are guessed, so some edits are refused.
Edit ChooseEdit(CRandom& random)
{
    const int iMap = random.Between(TopEmapID, LastEmapID);
    const int iChild = random.Between(TopEmapID + 1, LastEmapID);
    const Kind enumKind = random.Pick(AllHotSpotKinds);
    const int iElement = random.Between(1, ElementsOfAKind);
    const int iValue = random.Between(1, 1000000);
    const QString strName = QString::number(iValue);
    // The list starts with one default entry, to which the map's hotspots are appended. Pick()
    // thus has something to choose on an empty map too; the default entry gives an edit of a
    // hotspot that does not exist.
    QList<EmapHotspotInfo> listHotspots{{}};
    Facade::GetEmapHotspotList(iMap, listHotspots);
    const EmapHotspotInfo spot = random.Pick(listHotspots);

    const auto insertHotspot = [&](Kind enumOfKind) {
        // IFNULL makes the first id 1 in an empty table; with ids 1, 2 and 5 the next is 6. The
        // colour -1 is white: 0xFFFFFFFF read as a signed 32-bit number.
        return QString("INSERT INTO HotSpot SELECT IFNULL(MAX(ID), 0) + 1, '%1', %2, %3, %1, 0, "
                       "-1, 0, %4 FROM HotSpot;")
            .arg(iValue)
            .arg(iMap)
            .arg(iElement)
            .arg(IndexOf(enumOfKind));
    };
    const QString strDeleteHotspot = QString("DELETE FROM HotSpot WHERE ID = %1;").arg(spot.ID);
    // The lambdas capture by value, because the edit runs after this function has returned.
    const Edit addHotspot = {insertHotspot(enumKind), [=] {
                                 return Facade::AddHotspot(enumKind,
                                                           HoldElement(enumKind, iElement).get(),
                                                           iMap, strName, iValue, 0, Qt::white, 0);
                             }};

    // Three of the ten entries are the same addition, so hotspots are added more often than they
    // are deleted singly.
    const Edit edits[] = {
        addHotspot,
        addHotspot,
        addHotspot,
        {strDeleteHotspot, [=] { return Facade::DeleteHotspot(spot.Type, iMap, spot.ID); }},
        {insertHotspot(spot.Type) + strDeleteHotspot,
         [=] {
             // Binding a hotspot to the element it already has keeps its row and id, which the SQL
             // does not describe, so that case counts as refused without a call. The SQL inserts
             // before it deletes: with hotspots 1 and 2, rebinding 2 gives id 3.
             int iNewID = NoID;
             return spot.EntityID != iElement
                    && Facade::RebindHotspot(spot.Type, iMap, spot.ID,
                                             HoldElement(spot.Type, iElement).get(), strName,
                                             iValue, 0, Qt::white, 0, iNewID);
         }},
        {QString("UPDATE HotSpot SET Name = '%1' WHERE ID = %2;").arg(iValue).arg(spot.ID),
         [=] { return Facade::ModifyHotspotName(spot.Type, iMap, spot.ID, strName); }},
        {QString("UPDATE HotSpot SET XPos = %1 WHERE LocationEmapID = %2;"
                 "UPDATE HotZone SET XPos = %1 WHERE LocationEMapID = %2;")
             .arg(iValue)
             .arg(iMap),
         [=] { return MoveEverything(iMap, iValue); }},
        {QString("INSERT INTO HotZone SELECT IFNULL(MAX(ID), 0) + 1, '%1', 0, 0, -1, 0, %2, %3 "
                 "FROM HotZone;")
             .arg(iValue)
             .arg(iMap)
             .arg(iChild),
         [=] { return Facade::AddHotRegion(iMap, strName, 0, 0, Qt::white, 0, iChild); }},
        {QString("INSERT INTO Emap SELECT MAX(ID) + 1, '%1', 1, 'b.jpg', 0, 0, 0, 1.0, %2 "
                 "FROM Emap;")
             .arg(iValue)
             .arg(TopEmapID),
         [=] {
             return !Facade::GetEmapById(LastEmapID)
                    && Facade::AddChildEmap(TopEmapID, strName, "b.jpg");
         }},
        {QString("DELETE FROM Emap WHERE ID = %1; DELETE FROM HotSpot WHERE LocationEmapID = %1;"
                 "DELETE FROM HotZone WHERE %1 IN (LocationEMapID, AssociatedEMapID);")
             .arg(iChild),
         [=] { return Facade::DeleteEmap(iChild); }},
    };
    return random.Pick(edits);
}

[[noreturn]] void EditUntilKilled(CRandom& random, int iPipe)
{
    // Written straight to the pipe, where a line outlives the process; a buffer inside the process
    // would die with it.
    const auto report = [iPipe](const QByteArray& line) {
        if (::write(iPipe, (line + '\n').constData(), line.size() + 1) < 0)
            ::_exit(EXIT_FAILURE);
    };
    ::alarm(HangSeconds);
    // An exit here is not a death by SIGKILL, so the parent takes it as a failure. _exit() skips
    // the exit handlers inherited from the parent.
    if (!CDBCheckImpl().Check() || !CMapDataFixture::Maps().Init() || MemoryRows() != FileRows())
        ::_exit(EXIT_FAILURE);
    report(Started);
    for (;;) {
        const Edit edit = ChooseEdit(random);
        // The announcement must come before the edit. Otherwise a kill in between could leave a
        // change in the file that the parent knows nothing of.
        report(edit.strSql.toUtf8());
        report(edit.run() ? Done : Refused);
    }
}

/// The editor's reports; nothing if it came to an end of its own. It is a fork, which is far
/// quicker than a new program, so this process must never start the data layer's thread itself.
/// Unless `bLetStart`, it may be killed before it has started.
std::optional<QByteArrayList> RunAndKillEditor(CRandom& random, bool bLetStart = false)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return std::nullopt;
    // Drawn before the fork, so that the parent's own sequence moves on from one editor to the
    // next.
    const quint32 nEditorSeed = random.generate();
    const pid_t editor = ::fork();
    if (editor == 0) {
        ::close(pipeEnds[0]);
        random.seed(nEditorSeed);
        EditUntilKilled(random, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    QFile reports;
    if (!reports.open(pipeEnds[0], QIODevice::ReadOnly | QIODevice::Unbuffered,
                      QFile::AutoCloseHandle)
        || editor < 0)
        return std::nullopt;

    // Some editors die while they are still recovering the file.
    const bool bEarly = random.OneIn(10) && !bLetStart;
    const QByteArray first = bEarly ? QByteArray() : reports.readLine();
    QThread::usleep(random.Between(0, LongestRunUs));
    ::kill(editor, SIGKILL);
    int iStatus = 0;
    if (::waitpid(editor, &iStatus, 0) < 0 || !WIFSIGNALED(iStatus) || WTERMSIG(iStatus) != SIGKILL)
        return std::nullopt;
    // The editor is dead and this process has closed its own writing end, so readAll() comes to an
    // end instead of waiting.
    return (first + reports.readAll()).split('\n');
}

QStringList RowsOf(Tablyx::CSQLite3Conn& connection)
{
    QStringList rows;
    for (const std::string strTable : {"Emap", "HotSpot", "HotZone"})
        rows << Query(connection, "SELECT * FROM " + strTable + " ORDER BY ID");
    return rows;
}

} // namespace

class CKilledEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void NoAcceptedEditIsLostAndNoneIsHalfDone()
    {
        CRandom random;
        CSiteFixture site;
        CPluginContext::Instance()->SetHostClient(site.Groups());
        QVERIFY(CDBCheckImpl().Check());
        const std::string strTopMap = "INSERT INTO Emap VALUES (1, 'Top', 1, 'a', 0, 0, 0, 1, -1)";
        ExecuteOnFile(strTopMap);

        // Holds what must be in the file: the same tables, made from the file's own schema, with
        // the accepted edits replayed.
        Tablyx::CSQLite3Conn expected;
        expected.Open(":memory:", true);
        expected.Execute(QueryFile("SELECT sql FROM sqlite_schema").join(';').toStdString());
        expected.Execute(strTopMap);

        int nDone = 0;
        for (int iKill = 0; iKill < Kills; ++iKill) {
            const std::optional<QByteArrayList> reports = RunAndKillEditor(random);
            QVERIFY2(reports, "the editor did not start on what the last one left, or crashed");
            QByteArray unanswered;
            for (const QByteArray& line : *reports) {
                // An answer belongs to the edit before it, so that edit must be replayed before
                // unanswered is cleared below.
                if (line == Done) {
                    expected.Execute(unanswered.toStdString());
                    ++nDone;
                }
                // The reports end in a newline, so the last piece is empty and must not wipe out a
                // pending edit: "started", an INSERT, "done", a DELETE and "" leave the DELETE.
                if (!line.isEmpty())
                    unanswered = line == Started || line == Done || line == Refused ? "" : line;
            }

            // A copy is examined, so that the next editor finds the files as the kill left them.
            const QTemporaryDir copy;
            // The -wal file holds commits that have not reached the main file yet; without it
            // accepted edits would seem lost.
            for (const char* szFile : {"Emap", "Emap-wal"})
                QFile::copy(site.Path(szFile), copy.filePath(szFile));
            Tablyx::CSQLite3Conn found;
            found.Open(copy.filePath("Emap").toStdString(), false);
            found.Execute("PRAGMA synchronous = OFF");
            QCOMPARE(Query(found, "PRAGMA integrity_check"), QStringList{"ok"});
            // A difference is allowed if the unanswered edit accounts for all of it. That edit
            // then belongs to the expected state for the rounds to come.
            if (RowsOf(found) != RowsOf(expected))
                expected.Execute(unanswered.toStdString());
            QCOMPARE(RowsOf(found), RowsOf(expected));
        }
        qInfo("%d edits were reported done", nDone);
        // Without one accepted edit the comparisons above would have proved little.
        QVERIFY(nDone > 0);

        // The last kill, too, left a file that a plug-in starts on.
        const std::optional<QByteArrayList> reports = RunAndKillEditor(random, true);
        QVERIFY2(reports && reports->value(0) == Started, "the editor did not start on the file");
    }
};

QTEST_MAIN(CKilledEditorTest)

#include "KilledEditorTest.moc"
