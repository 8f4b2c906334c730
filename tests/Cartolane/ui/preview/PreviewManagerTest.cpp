#include "Cartolane/ui/preview/DoorProperty.h"
#include "Cartolane/ui/preview/EMapPreviewMgr.h"
#include "Cartolane/ui/preview/EmapPreviewDlg.h"
#include "support/RunningVideo.h"

#include <QScreen>
#include <QtTest>

using namespace Cartolane;
using namespace Test;

namespace {

/// A hotspot is titled "H" and its id.
struct ManagerRig
{
    ManagerRig() { PreviewMgr()->SetParentWidget(pPage.get()); }

    static void Open(uint uHotspotID, ID idCamera, QPoint ptPos = {})
    {
        PreviewMgr()->OpenPreview(idCamera, uHotspotID, QString("H%1").arg(uHotspotID), ptPos);
    }

    QList<CEmapPreviewDlg*> Dialogs() const { return pPage->findChildren<CEmapPreviewDlg*>(); }

    /// The visible dialogs as "title:camera", sorted.
    QString Shown() const
    {
        QStringList listShown;
        for (const CEmapPreviewDlg* pDialog : Dialogs()) {
            if (pDialog->isVisible())
                listShown
                    << QString("%1:%2").arg(pDialog->windowTitle()).arg(pDialog->GetCameraId());
        }
        listShown.sort();
        return listShown.join(' ');
    }

    CSiteFixture site;
    std::unique_ptr<QWidget> pPage = std::make_unique<QWidget>();
};

} // namespace

class PreviewManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void oldestMakesRoomAndAChangedOneKeepsItsAge()
    {
        ManagerRig rig;
        for (uint i = 1; i <= 4; ++i)
            rig.Open(i, i);
        PreviewMgr()->SetPreviewTitle(3, "Renamed");
        PreviewMgr()->ChangePreviewCamera(2, 9, 5, "H9");
        QCOMPARE(rig.Shown(), "H1:1 H4:4 H9:5 Renamed:3");
        QCOMPARE(Video::Running(), "1 3 4 5");
        QVERIFY(PreviewMgr()->IsPreviewOpen(9) && !PreviewMgr()->IsPreviewOpen(2));

        rig.Open(5, 4);
        rig.Open(6, 2);
        QCOMPARE(rig.Shown(), "H4:4 H5:4 H6:2 Renamed:3");
        QCOMPARE(Video::Running(), "2 3 4 4");
        QCOMPARE(rig.Dialogs().size(), 4);

        PreviewMgr()->CloseAllPreviews();
        QCOMPARE(rig.Shown() + Video::Running(), "");
        QVERIFY(!PreviewMgr()->IsPreviewOpen(6));
    }

    void onlyTheFirstOpeningIsPulledOntoTheScreen()
    {
        ManagerRig rig;
        const QPoint ptCorner = rig.pPage->screen()->availableGeometry().bottomRight();
        rig.Open(1, 1, ptCorner);
        const CEmapPreviewDlg* pDialog = rig.Dialogs().first();
        QCOMPARE(pDialog->pos(), ptCorner - QPoint(354, 320));

        rig.Open(1, 1, ptCorner);
        QCOMPARE(pDialog->pos(), ptCorner);
        QCOMPARE(Journal::EngineCommands().count("start-preview"), 1);
    }

    void hiddenDialogsRunOnAndAreNotFree()
    {
        ManagerRig rig;
        rig.site.Run("search 3 slow");
        rig.Open(1, 1);
        PreviewMgr()->OpenPlayback(3, 3, "H3", {}, QDateTime::currentDateTime());
        PreviewMgr()->HideAllPreviews();
        QCOMPARE(rig.Shown(), "");

        rig.Open(2, 2);
        QCOMPARE(rig.Shown(), "H2:2");
        // The one that still searches comes back too, or it would play unseen.
        PreviewMgr()->ShowAllPreviews();
        QCOMPARE(rig.Shown(), "H1:1 H2:2 H3:3");
        rig.site.Run("search 3 normal");
        VIDEO_COMPARE(Video::Running(), "1 2 p3");
    }

    void aVideoThatDoesNotStartLeavesNoDialog()
    {
        ManagerRig rig;
        rig.site.Run("deny live-view camera=3");
        rig.site.Run("add camera 8 Mosaic device=1 group=1 zeroChannel=true");
        rig.Open(0, 1);
        rig.Open(2, 2);

        rig.Open(3, 3);
        rig.Open(4, 77);
        rig.Open(5, ovraclient::InvalidID);
        PreviewMgr()->ChangePreviewCamera(2, 6, 3, "H6");
        for (ID idCamera : {8, 77})
            PreviewMgr()->OpenPlayback(idCamera, 7, "H7", {}, QDateTime::currentDateTime());

        QCOMPARE(rig.Shown(), "H0:1");
        QCOMPARE(Video::Running(), "1");
        QCOMPARE(Journal::Messages().count("PlayBack Failed."), 2);
        for (uint i = 0; i <= 7; ++i)
            QCOMPARE(PreviewMgr()->IsPreviewOpen(i), i == 0);
    }

    void deletedCamerasCloseTheirLiveDialogs()
    {
        ManagerRig rig;
        rig.Open(1, 1);
        PreviewMgr()->OpenPlayback(2, 2, "H2", {}, QDateTime::currentDateTime());
        rig.Open(4, 4);
        rig.Open(5, 5);
        VIDEO_COMPARE(Video::Running(), "1 4 5 p2");

        // A playback goes on with the records of a camera that is gone.
        rig.site.Run("delete camera 2");
        rig.site.Run("delete group 2 thread=true");
        QTRY_COMPARE(rig.Shown(), QString("H1:1 H2:%1").arg(ovraclient::InvalidID));
        QCOMPARE(Video::Running(), "1 p2");
        QVERIFY(PreviewMgr()->IsPreviewOpen(2));

        for (CEmapPreviewDlg* pDialog : rig.Dialogs()) {
            if (pDialog->windowTitle() == "H2")
                pDialog->close();
        }
        QCOMPARE(Video::Running(), "1");
        QVERIFY(!PreviewMgr()->IsPreviewOpen(2) && PreviewMgr()->IsPreviewOpen(1));
        for (uint i = 3; i <= 5; ++i)
            rig.Open(i, 1);
        QCOMPARE(rig.Shown(), "H1:1 H3:1 H4:1 H5:1");
    }

    void dialogsDieWithThePage()
    {
        ManagerRig rig;
        rig.Open(1, 1);
        QVERIFY(PreviewMgr()->GetDoorProperty()->SetPreviewCamera(2));

        rig.pPage = std::make_unique<QWidget>();
        QCOMPARE(Video::Running(), "");
        QVERIFY(!PreviewMgr()->IsPreviewOpen(1) && !PreviewMgr()->GetDoorProperty());

        PreviewMgr()->SetParentWidget(rig.pPage.get());
        rig.Open(1, 3);
        QCOMPARE(rig.Shown(), "H1:3");
        QCOMPARE(PreviewMgr()->GetDoorProperty()->parent(), rig.pPage.get());
    }
};

QTEST_MAIN(PreviewManagerTest)
#include "PreviewManagerTest.moc"
