/*
 * Runs the camera-file and label-file search controllers against a simulated site and checks the
 * exact order of their signals as well as their results. A recorder notes each signal together
 * with the number of journal messages at that moment, so one string such as "start1 failed1
 * complete1" shows both the sequence and when a message was written. Each test builds its own site
 * and then searches, waits for the end and inspects the files. The last test is a table that maps
 * recording kinds and codes to type, id, colour and name.
 */
#include "PlaybackControllerFixture.h"

#include "OvraPlayWindow/controller/Playback/ParsePlaybackFile.h"
#include "OvraPlayWindow/controller/Search/SearchCameraFileController.h"
#include "OvraPlayWindow/controller/Search/SearchLabelFileController.h"

#include <QtTest>

using namespace OvraPlayWindow;
using namespace Replora;
using namespace Test;

namespace {

using Search = CAbstractSearchFileController;

/// A controller's signals in order, each with the number of messages shown until then.
class CCourse : public QObject
{
public:
    // Connects before any search starts, because a signal emitted earlier would be lost. Passing
    // this as the context ends the connections when the recorder is destroyed.
    explicit CCourse(Search& search)
    {
        const std::pair<void (Search::*)(), QString> steps[] = {
            {&Search::SignalSearchFileStart, "start"},
            {&Search::SignalSearchFileFailed, "failed"},
            {&Search::SignalSearchFileSucc, "found"},
            {&Search::SignalSearchFileInterrupt, "interrupted"},
            {&Search::SignalSearchFileComplete, "complete"}};
        for (const auto& step : steps) {
            connect(&search, step.first, this, [this, strName = step.second] {
                // A start signalled while the journal is still empty becomes "start0"; a failure
                // signalled after one message becomes "failed1".
                m_listSteps << strName + QString::number(Journal::Messages().size());
            });
        }
    }

    /// Waits for the end of a search.
    QString Take()
    {
        // A search that was refused without signals never satisfies this, so the wait runs out and
        // the empty result fails the comparison.
        const auto ended = [&] { return m_listSteps.join(' ').contains("complete"); };
        // Emptying the list lets the next call see only later signals. A stray signal that arrives
        // after "complete" stays in the list and spoils the next expected string.
        return QTest::qWaitFor(ended, Video::Patience) ? std::exchange(m_listSteps, {}).join(' ')
                                                       : QString();
    }

private:
    QStringList m_listSteps;
};

std::vector<CPlaybackFile*> FilesOf(const Search& search)
{
    std::vector<CPlaybackFile*> vcFiles;
    search.GetFiles(vcFiles);
    return vcFiles;
}

// Chooses the class from the kind, since the parser is handed a base pointer and the kinds need
// their own types. A kind without a class of its own gets the base class.
std::unique_ptr<CPlaybackFile> MakeFile(int iKind, int iRecordType, bool bCash)
{
    Sonavi::Recording record;
    record.iKind = iKind;
    record.iRecordType = iRecordType;
    record.bCashDevice = bCash;
    if (iKind == FileKind::DvrContinuous)
        return std::make_unique<CDVRContinuousFile>(record);
    if (iKind == FileKind::NasContinuous)
        return std::make_unique<CNASContinuousFile>(record);
    if (iKind == FileKind::Skylume)
        return std::make_unique<CSkylumeFile>(record);
    return std::make_unique<CPlaybackFile>(record);
}

} // namespace

class SearchControllersTest : public QObject
{
    Q_OBJECT

    const time_t m_tBegin = std::time(nullptr) - 600;
    // The span covers 100 seconds and ends 500 seconds before the test object was built, so it
    // lies wholly in the past. It is initialised from m_tBegin and must stay declared after it.
    const time_t m_tEnd = m_tBegin + 100;

private slots:
    void findsRecords()
    {
        PlaybackSiteFixture site;
        CSearchCameraFileController search;
        CCourse course(search);
        // An auxiliary search is refused until a main search has been made; the same call succeeds
        // further down.
        QVERIFY(!search.SearchAuxRecordFiles());
        QVERIFY(search.SearchRecordFiles(site.Camera(), m_tBegin, m_tEnd));
        // A null camera is refused without disturbing the search already running: it is still
        // searching, and the course shows a single start.
        QVERIFY(!search.SearchRecordFiles(nullptr, m_tBegin, m_tEnd));
        QVERIFY(search.IsSearching() && FilesOf(search).empty());
        QCOMPARE(course.Take(), "start0 found0 complete0");
        // The end of the span is inclusive: a query starting exactly at m_tEnd matches, one
        // starting a second later does not.
        QVERIFY(search.IsRecordInTimeSpan(m_tEnd, m_tEnd + 5));
        QVERIFY(search.IsRecordInTimeSpan(m_tBegin - 5, m_tEnd + 5));
        QVERIFY(!search.IsRecordInTimeSpan(m_tEnd + 1, m_tEnd + 5));
        QVERIFY(search.CalculateTotalSizeByTime(m_tBegin, m_tEnd) > 0);

        QVERIFY(search.SearchAuxRecordFiles() && !search.IsSearching());
        QCOMPARE(course.Take(), "start0 found0 complete0");

        // Starts ten hours (36000 seconds) earlier than the first search.
        QVERIFY(search.SearchRecordFilesByCondition(site.Camera(), m_tBegin - 36000, m_tEnd,
                                                    RecordType::Motion, 0, {}, 0, 0));
        QCOMPARE(course.Take(), "start0 found0 complete0");
        // Without this check an empty result would let the loop below pass without comparing
        // anything.
        QVERIFY(!FilesOf(search).empty());
        for (const CPlaybackFile* pFile : FilesOf(search))
            QCOMPARE(CParsePlaybackFile::RecordTypeName(pFile), "Motion Detection");

        search.Clear();
        QVERIFY(!search.GetCamera() && search.GetBeginTime() == -1 && FilesOf(search).empty());
    }

    void endsEachSearchOnce()
    {
        PlaybackSiteFixture site;
        CSearchCameraFileController search;
        CCourse course(search);
        // Unlike a null camera, a reversed span still runs through start, failed and complete
        // although the call returns false. Its message is written before the start signal, hence
        // the 1 in every step.
        QVERIFY(!search.SearchRecordFiles(site.Camera(), m_tEnd, m_tBegin));
        QCOMPARE(course.Take(), "start1 failed1 complete1");

        site.Run("search 1 failing");
        QVERIFY(search.SearchRecordFiles(site.Camera(), m_tBegin, m_tEnd));
        QCOMPARE(course.Take(), "start1 failed1 complete1");
        // The course above still counts one message at "complete", so the second one is written
        // after that signal.
        QCOMPARE(Journal::Messages().filter("Gate Failed to search file.").size(), 2);

        site.Run("search 1 slow seconds=600");
        QVERIFY(search.SearchRecordFiles(site.Camera(), m_tBegin, m_tEnd));
        // The search is slowed to 600 seconds so that it is still running here. The interruption
        // takes the place of found or failed and adds no message.
        search.InterruptSearch();
        QCOMPARE(course.Take(), "start2 interrupted2 complete2");

        QVERIFY(search.SearchRecordFiles(site.Camera(), m_tBegin, m_tEnd));
        // Starting again before the event loop runs gives one start, one result and one end for
        // the two calls.
        QVERIFY(search.SearchRecordFiles(site.Camera(PlaybackCamera::Lobby), m_tBegin, m_tEnd));
        QCOMPARE(course.Take(), "start2 found2 complete2");
    }

    void aCloudErrorFailsThePlayback()
    {
        PlaybackSiteFixture site;
        PlaybackWindow w;
        QSignalSpy exception(&w.controller, &Controller::SignalSkylumePlayException);
        QVERIFY(w.Play(site.Camera(PlaybackCamera::Cloud)));
        site.Run("notify 6 search 12 module=19 error=7");
        VIDEO_COMPARE(w.stopped.count(), 1);
        QCOMPARE(exception.count(), 1);
        // The spy keeps the signal's arguments in order: module 19 first, then error 7.
        QCOMPARE(exception[0], (QVariantList{19, 7}));
    }

    void editsTags()
    {
        using Tags = CSearchLabelFileController;
        PlaybackSiteFixture site;
        Sonavi::Recording span;
        span.tBegin = m_tBegin;
        span.tEnd = m_tEnd;
        CPlaybackFile record(span);
        Tags tags;
        CCourse course(tags);
        QStringList listChanges;
        const auto note = [&](const char* szWhat) {
            // The prefix is captured by value because the returned slot outlives this call; the
            // list is shared by reference, so all three slots write into one sequence.
            return [&listChanges, szWhat](uint u) { listChanges << szWhat + QString::number(u); };
        };
        connect(&tags, &Tags::SignalInsertLabelFile, note("+"));
        connect(&tags, &Tags::SignalDeleteLabelFile, note("-"));
        connect(&tags, &Tags::SignalModifyLabelName, note("="));

        // Before a label search there is nothing to insert into. The refusal is silent, as the
        // course below still counts no messages.
        QCOMPARE(tags.InsertLabelFile(m_tBegin, 0, "early"), Tags::InvalidIndex);
        QVERIFY(!tags.SearchLabelFiles(site.Camera(), {}, {}));
        QVERIFY(tags.SearchLabelFiles(site.Camera(), {&record}, {}));
        QCOMPARE(course.Take(), "start0 found0 complete0");

        QCOMPARE(tags.InsertLabelFile(m_tBegin + 9, 0, "van"), 0u);
        // Tags are kept in time order, so "cat" at 3 seconds takes index 0 and moves "van" at 9
        // seconds to index 1.
        QCOMPARE(tags.InsertLabelFile(m_tBegin + 3, 0, "cat"), 0u);
        QCOMPARE(tags.InsertLabelFile(-1, 0, "never"), Tags::InvalidIndex);
        // Renames "van" at index 1 and then removes "cat" at index 0, which leaves "lorry" at
        // index 0 and makes index 1 invalid for the next line.
        QVERIFY(tags.ModifyLabelName(1, "lorry") && tags.DeleteLabelFile(0));
        QVERIFY(!tags.ModifyLabelName(1, "bus") && !tags.DeleteLabelFile(1));
        QCOMPARE(listChanges.join(' '), "+0 +0 =1 -0");
        const QString strDone = "Gate insert label successful.";
        // Only inserts are journalled here; renaming and deleting leave no message, whether they
        // succeed or not.
        QCOMPARE(Journal::Messages(),
                 (QStringList{strDone, strDone, "Gate insert label failed! Invalid parameter."}));

        // Searching again shows that the rename and the deletion hold beyond the list that was
        // edited.
        QVERIFY(tags.SearchLabelFiles(site.Camera(), {&record}, {}));
        QCOMPARE(course.Take(), "start3 found3 complete3");
        QCOMPARE(FilesOf(tags).size(), 1u);
        QCOMPARE(FilesOf(tags)[0]->GetFileName(), "lorry");

        site.Run("delete camera 1");
        // Deleting the camera clears the controller's pointer to it, after which even the formerly
        // valid index 0 is refused.
        QVERIFY(!tags.GetCamera() && !tags.DeleteLabelFile(0));
    }

    void aPlaybackDropsItsTagsOnlyWhenAskedTo()
    {
        PlaybackSiteFixture site;
        CSearchLabelFileController tags;
        CCourse course(tags);
        PlaybackWindow w;
        w.controller.SetSearchLabelFileController(&tags);
        QVERIFY(w.Play(site.Camera()));
        // Takes its files from the playback's own search, so Play must have succeeded first; a
        // label search without files is refused.
        const auto search = [&] {
            tags.SearchLabelFiles(site.Camera(), FilesOf(*w.controller.GetSearchFileController()),
                                  {});
            return course.Take();
        };
        QCOMPARE(search(), "start0 found0 complete0");
        QCOMPARE(tags.InsertLabelFile(w.Middle(), 0, "van"), 0u);

        // With false, the playback stops but the tags remain; with true, the tags and their camera
        // go as well.
        w.controller.ClearAll(false);
        QVERIFY(!w.controller.IsPlaybacking() && FilesOf(tags).size() == 1);
        w.controller.ClearAll(true);
        QVERIFY(!tags.GetCamera() && FilesOf(tags).empty());

        // A store that cannot be read is a failure, not a camera without tags.
        QVERIFY(QFile::resize(site.Path("tags/camera-1.json"), 3) && w.Play(site.Camera()));
        // The 1 is the message from the earlier insert. The failure message follows after
        // "complete", which is why it is looked up as the last one.
        QCOMPARE(search(), "start1 failed1 complete1");
        QVERIFY(Journal::Messages().last().startsWith("Gate Failed to search label file."));
    }

    void tellsRecordTypesApart_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("cash");
        // The column name doubles as the layout of the expected string and must match the name
        // given to QTEST exactly.
        QTest::addColumn<QString>("type, id, colour, name");
        QTest::newRow("manual") << 1 << 6 << false << "6 8 #f7c705 Manual Record";
        QTest::newRow("standard 3") << 1 << 3 << false << "3 3 #f8477e Alarm | Motion";
        // The same code 3 as the row above; the cash flag alone moves the id from 3 to 15.
        QTest::newRow("cash 3") << 1 << 3 << true << "3 15 #c5712d CashOut Alarm";
        QTest::newRow("cash on a NAS") << 4 << 2 << true << "2 14 #c5712d Approach Alarm";
        // For kind 8 the cash flag has no effect: code 2 keeps id 4, while kind 4 with the flag
        // gives 14.
        QTest::newRow("no cash in the cloud") << 8 << 2 << true << "2 4 #f8477e Alarm";
        QTest::newRow("standard only") << 1 << 52 << true << "52 -1 #ffffff ";
        QTest::newRow("all") << 1 << 255 << false << "255 -1 #ffffff All";
        // The type shown is the kind 5, not the code 6.
        QTest::newRow("not of its class") << 5 << 6 << false << "5 -1 #ffffff ";
        QTest::newRow("smart") << 6 << 0 << false << "6 21 #ff0000 ";
        QTest::newRow("unknown kind") << 9 << 0 << false << "9 -1 #ffffff ";
    }

    void tellsRecordTypesApart()
    {
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(bool, cash);
        const auto pFile = MakeFile(kind, code, cash);
        Tesselkit::struTimeSliderData::TimeSegmentParam segment;
        // Gives the segment a known colour beforehand, so rows expecting #ffffff do not depend on
        // its initial brush.
        segment.brush = Qt::white;
        CParsePlaybackFile::RecordTypeBrush(pFile.get(), segment);
        QTEST(
            QString("%1 %2 %3 %4")
                .arg(segment.type)
                .arg(CParsePlaybackFile::RecordTypeId(pFile.get()))
                .arg(segment.brush.color().name(), CParsePlaybackFile::RecordTypeName(pFile.get())),
            "type, id, colour, name");
    }
};

QTEST_MAIN(SearchControllersTest)
#include "SearchControllersTest.moc"
