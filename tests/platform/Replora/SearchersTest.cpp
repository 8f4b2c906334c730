#include "PlaybackRig.h"
#include "Replora/SearchLabelFile.h"

#include <QDateTime>

using namespace Test;
using namespace Replora;

namespace {

/// As "2-4 20-22", in seconds after `T0`.
QString Spans(const std::vector<CPlaybackFile*>& vcFiles)
{
    QStringList listSpans;
    for (const CPlaybackFile* pFile : vcFiles)
        listSpans
            << QString("%1-%2").arg(pFile->GetFileBegTime() - T0).arg(pFile->GetFileEndTime() - T0);
    return listSpans.join(' ');
}

/// Null while searching.
QString Names(const CBaseSearchFile& search)
{
    std::vector<CPlaybackFile*> vcFiles;
    QString strNames = search.GetFiles(vcFiles) ? "" : QString();
    for (const CPlaybackFile* pFile : vcFiles)
        strNames += QString::fromStdString(pFile->GetFileName()) + ";";
    return strNames;
}

} // namespace

class SearchersTest : public QObject
{
    Q_OBJECT

private slots:
    void findsAFoldersRecordsWithTheirGaps()
    {
        const QTemporaryDir folder;
        const QStringList listFiles = Video::MakeSegments(folder.path(), T0, 1, {12});
        QVERIFY(QFile::copy(listFiles[0], folder.filePath(QString("gate-%1.mp4").arg(T0 + 60))));
        QVERIFY(QFile::copy(listFiles[0], folder.filePath("notes.mp4")));
        QVERIFY(QFile::copy(listFiles[0], folder.filePath(QString("%1.txt").arg(T0 + 30))));
        PlaybackRig rig(QJsonObject{{"recordings", folder.path()}, {"storage", "nas"}});

        QVERIFY(rig.Find(T0 + 1, T0 + 100));
        QCOMPARE(Spans(rig.vcFiles), "1-2 2-3 3-4 4-5 5-6 6-7 7-8 8-9 9-10 10-11 11-12 60-61");
        QVERIFY(dynamic_cast<CNASContinuousFile*>(rig.vcFiles.front()));
        QCOMPARE(rig.search.CalculateTotalSizeByTime(T0 + 1, T0 + 2),
                 std::uint64_t(QFileInfo(listFiles[1]).size()));
        QVERIFY(rig.Find(T0 + 20, T0 + 50));
        QCOMPARE(Spans(rig.vcFiles), "");
    }

    void findsASimulatedCamerasPastDay()
    {
        PlaybackRig rig;
        const std::time_t tNow = QDateTime::currentSecsSinceEpoch();
        QVERIFY(rig.Find(tNow - 80000, tNow));
        std::time_t tReached = tNow - 80000;
        QSet<int> setTypes;
        for (const CPlaybackFile* pFile : rig.vcFiles) {
            QCOMPARE(pFile->GetFileBegTime(), tReached);
            tReached = pFile->GetFileEndTime();
            setTypes << dynamic_cast<const CDVRContinuousFile&>(*pFile).m_iRecordType;
        }
        QCOMPARE(tReached, tNow);
        QVERIFY(setTypes.size() > 2);
        QVERIFY(rig.Find(tNow - 200000, tNow - 100000) && rig.vcFiles.empty());
    }

    void endsEachSearchExactlyOnce()
    {
        PlaybackRig rig;
        rig.search.InterruptSearch();
        QVERIFY(!rig.search.SearchRecordFiles({nullptr, T0, T0 + 1}));
        rig.site.Run("search 1 slow seconds=1000");
        QVERIFY(rig.search.SearchRecordFiles({rig.Camera(), T0, T0 + 1}));
        const unsigned int uFirst = rig.search.GetSearchID();
        QVERIFY(rig.search.SearchRecordFiles({rig.Camera(), T0, T0 + 1}));
        QVERIFY(!rig.search.GetFiles(rig.vcFiles));

        rig.site.Run("search 1 failing");
        QVERIFY(rig.searched.WaitFor(SearchCode::Failed));
        rig.search.InterruptSearch();
        rig.site.Run("notify 1 search 13");
        VIDEO_COMPARE(rig.searched.Codes(), "0 1 0 2 13");
        QCOMPARE(rig.searched.Find(SearchCode::Interrupted)->uSearchID, uFirst);
        QCOMPARE(rig.searched.Find(SearchCode::Failed)->uSearchID, rig.search.GetSearchID());
        QCOMPARE(rig.searched.Find(SearchCode::Failed)->struCamera.strName, "Gate");
    }

    void keepsTags()
    {
        PlaybackRig rig;
        const std::time_t tNow = QDateTime::currentSecsSinceEpoch();
        QVERIFY(rig.Find(tNow - 600, tNow));
        CSearchLabelFile tags;
        QCOMPARE(tags.InsertLabelFile(tNow, 0, "early"), CSearchLabelFile::InvalidIndex);
        QVERIFY(tags.SearchLabelFiles(rig.Camera(), rig.vcFiles, ""));
        VIDEO_VERIFY(!Names(tags).isNull());
        QCOMPARE(tags.InsertLabelFile(tNow - 100, 0, "van"), 0u);
        QCOMPARE(tags.InsertLabelFile(tNow - 50, 0, ""), 1u);
        QCOMPARE(tags.InsertLabelFile(tNow - 200, 0, "fox"), 0u);
        QCOMPARE(tags.InsertLabelFile(tNow - 900, 0, "outside"), 0u);
        QVERIFY(tags.ModifyLabelFile(2, "white \"van\"") && tags.DeleteLabelFiles(1));
        QVERIFY(!tags.DeleteLabelFiles(3) && !tags.ModifyLabelFile(3, "none"));

        CSearchLabelFile again;
        QVERIFY(again.SearchLabelFiles(rig.Camera(), rig.vcFiles, ""));
        VIDEO_COMPARE(Names(again), "white \"van\";Tag;");

        // A damaged file is not written over.
        const QString strPath = rig.site.Path("tags/camera-1.json");
        QVERIFY(QFile::resize(strPath, 20));
        QCOMPARE(again.InsertLabelFile(tNow, 0, "late"), CSearchLabelFile::InvalidIndex);
        QCOMPARE(QFileInfo(strPath).size(), 20);
    }
};

QTEST_MAIN(SearchersTest)
#include "SearchersTest.moc"
