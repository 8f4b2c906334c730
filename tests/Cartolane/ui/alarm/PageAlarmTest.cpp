/*
 * Drives the map page with simulated device events and checks what the operator sees: blinking
 * hotspots, the hot zone that stands for the other map, face pictures, door icons and the alarm
 * history. For each test init builds two maps, office and warehouse, with ten hotspots and a zone
 * leading from the first to the second, then opens the page on the office. Tests send text
 * commands through Run, switch maps with ShowGroup, and read the result from the items, the
 * history rows or painted pixels. The hotspot ids follow from the order in which init adds them.
 */
#include "Cartolane/ui/alarm/EmapHistoryAlarmItem.h"
#include "Cartolane/ui/alarm/EmapHistoryAlarmMgr.h"
#include "Cartolane/ui/canvas/ElementIcons.h"
#include "support/AlarmPageFixture.h"

#include <QAbstractButton>
#include <QPainter>
#include <QtTest>

using namespace Cartolane;
using Test::Journal::Messages;

namespace {

// The hotspots, in the order of their making: five in the office, the others in the warehouse.
enum { Gate = 1, Lobby, Fence, Perimeter, Entrance, Dock, Cellar, Flood, Store, Shutter };
// Rows for ShowGroup, counted from 0, unlike the hotspot ids above, which start at 1.
constexpr int Office = 0;
constexpr int Warehouse = 1;

const QString DownloadFailed = "Failed to download the alarm image.";

/// The middle of the item's first or second alarm picture; transparent when it shows none.
QColor PictureColor(CHotspotNode* pItem, int iPicture)
{
    QImage image(pItem->boundingRect().size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    pItem->paint(&painter, nullptr, nullptr);
    // The second picture lies 88 pixels to the right of the first, which gives x 267 and 355.
    return image.pixelColor(267 + 88 * iPicture, 100);
}

/// For each picture: "-" none, "e" the empty one, which is a dull blue-grey, "P" a face.
QString Pictures(CHotspotNode* pItem)
{
    QString strPictures;
    for (const QColor& color : {PictureColor(pItem, 0), PictureColor(pItem, 1)})
        strPictures += color.alpha() == 0 ? '-' : color.red() > color.blue() ? 'P' : 'e';
    return strPictures;
}

} // namespace

class CPageAlarmTest : public QObject
{
    Q_OBJECT

    std::optional<Test::CAlarmPageFixture> m_site;

    void Run(const QStringList& listCommands)
    {
        for (const QString& strCommand : listCommands)
            m_site->Run(strCommand);
    }

    CHotspotNode* Item(int nID) { return m_site->Item(nID); }
    CHotzoneNode* Zone() { return m_site->Item<CHotzoneNode>(1); }
    CEmapHistoryAlarm* History() { return m_site->Find<CEmapHistoryAlarm>(); }
    int CountRows() { return History()->findChildren<CEmapHistoryAlarmItem*>().size(); }
    void Click(const char* szButton) { m_site->Find<QAbstractButton>(szButton)->click(); }

    bool ButtonShows(const QString& strPicture)
    {
        const QIcon expected(":/OvraClient/eMap/Images/eMap/" + strPicture);
        // Icons cannot be compared by file name once loaded, so both are rendered at the same size
        // and their pixels compared.
        return m_site->Find<QAbstractButton>("m_PBtnShowHistory")->icon().pixmap(50).toImage()
               == expected.pixmap(50).toImage();
    }

private slots:
    void init()
    {
        using Kind = HotSpotKind;
        m_site.emplace();
        const int iOffice = m_site->AddPlan(1);
        const int iWarehouse = m_site->AddPlan(2);
        // The order must match the enum above: the first entry gets id 1 (Gate) and the tenth id
        // 10 (Shutter).
        const std::tuple<int, Kind, int> hotspots[] = {
            {iOffice, Kind::Camera, 1},     {iOffice, Kind::Camera, 2},
            {iOffice, Kind::AlarmInput, 1}, {iOffice, Kind::Region, 1},
            {iOffice, Kind::Door, 1},       {iWarehouse, Kind::Camera, 4},
            {iWarehouse, Kind::Camera, 5},  {iWarehouse, Kind::AlarmInput, 3},
            {iWarehouse, Kind::Region, 3},  {iWarehouse, Kind::Door, 3},
        };
        for (const auto& [iEmapID, enumKind, iElementID] : hotspots)
            m_site->AddHotspot(iEmapID, enumKind, iElementID);
        m_site->AddHotZone(iOffice, iWarehouse);
        m_site->Open();
    }

    void cleanup() { m_site.reset(); }

    void AnAlarmBlinksOnItsHotspotAndItsZoneAcrossMapSwitches_data()
    {
        QTest::addColumn<int>("nHotspotID");
        // The row name doubles as the element in the commands. The unary plus turns the enumerator
        // into an int, the type that the column was declared with.
        QTest::newRow("camera 4") << +Dock;
        QTest::newRow("camera 5 by=id") << +Cellar;
        QTest::newRow("input 3") << +Flood;
        QTest::newRow("region 3") << +Store;
        QTest::newRow("door 3") << +Shutter;
    }

    void AnAlarmBlinksOnItsHotspotAndItsZoneAcrossMapSwitches()
    {
        QFETCH(int, nHotspotID);
        const QString strElement = QTest::currentDataTag();
        Run({"raise " + strElement + " name=Trouble"});
        QVERIFY(Zone()->IsBlinking());
        // The alarm was named Trouble, but the zone's text ends in the general word. The hotspot's
        // own text further down carries the name it was raised with.
        QVERIFY(Zone()->GetAlarmEntries()[0].strText.endsWith("_Alarm"));
        Run({"end " + strElement});
        QVERIFY(!Zone()->IsBlinking());

        // Raised while its map is hidden, so the blinking must be restored when the map is loaded,
        // and on this one hotspot alone.
        Run({"raise " + strElement + " name=Trouble"});
        m_site->ShowGroup(Warehouse);
        for (int nID = Dock; nID <= Shutter; ++nID)
            QCOMPARE(Item(nID)->IsBlinking(), nID == nHotspotID);
        Run({"end " + strElement});
        QVERIFY(!Item(nHotspotID)->IsBlinking());

        // This time the alarm begins on the shown map, and the zone has to know of it after the
        // switch back.
        Run({"raise " + strElement + " name=Again"});
        QVERIFY(Item(nHotspotID)->GetAlarmEntries()[0].strText.endsWith("_Again"));
        m_site->ShowGroup(Office);
        QVERIFY(Zone()->IsBlinking());
        // Plain alarms leave no rows in the history; face alarms do, as later tests show.
        QCOMPARE(CountRows(), 0);
    }

    void AZoneBlinksUntilTheLastOfManyAlarmsEnds()
    {
        // next_permutation stops after the last order in sorting sequence, so the list has to
        // start sorted for the loop to cover all 24 orders.
        QStringList listElements{"camera 4", "door 3", "input 3", "region 3"};
        do {
            for (const QString& strElement : listElements)
                Run({"raise " + strElement});
            for (const QString& strElement : listElements) {
                // Checked before each end, so with four alarms the zone must still blink after the
                // third has gone.
                QVERIFY(Zone()->IsBlinking());
                Run({"end " + strElement});
            }
            QVERIFY(!Zone()->IsBlinking());
        } while (std::next_permutation(listElements.begin(), listElements.end()));
    }

    void TheZoneFollowsItsLinkWhenThatChanges()
    {
        // Sends an alarm through the old link first, so that a zone remembered from it would be
        // noticed after the change.
        Run({"raise camera 4", "end camera 4"});
        const int iAnnex = m_site->AddPlan(3);
        const int iZone = m_site->AddHotZone(iAnnex, 2);
        QVERIFY(CEmapMgrInterface::DeleteHotRegion(1, 1));
        // A new map has put the page into edit mode.
        m_site->Open();
        Run({"raise camera 4"});
        // Comparing the whole list also shows that the alarm reached the new zone just once.
        QCOMPARE(m_site->HotzoneTexts(iZone), QList<QString>{"Dock_Alarm"});
    }

    void EditModeIgnoresBeginsButNotEnds()
    {
        Run({"raise camera 1"});
        Click("m_EditPreviewCheckBox");
        // The end concerns an alarm from before edit mode and must take effect. The other two
        // begin during it and must leave no trace, not even a history row.
        Run({"end camera 1", "pulse camera 2 type=face-match", "raise camera 4"});
        QVERIFY(!Item(Gate)->IsInAlarm() && !Item(Lobby)->IsInAlarm() && !Zone()->IsInAlarm());
        QCOMPARE(CountRows(), 0);
    }

    void APulseShowsWhatItsTypeHas_data()
    {
        QTest::addColumn<QString>("strServer");
        QTest::addColumn<bool>("bBlinks");
        QTest::addColumn<QString>("strPictures");
        QTest::addColumn<int>("nRows");
        QTest::addColumn<bool>("bReported");

        // The row name is the tail of the pulse command. In the picture column "PP" means two
        // faces and "Pe" one face beside the empty picture.
        QTest::newRow("type=1103") << "normal" << true << "--" << 0 << false;
        QTest::newRow("type=100505") << "normal" << false << "--" << 0 << false;
        QTest::newRow("type=face-match") << "normal" << true << "PP" << 1 << false;
        // The second place stays empty here without a report, whereas in the next row a spoilt
        // portrait gives the same pictures and is reported.
        QTest::newRow("type=face-capture pictures={scene}##{portrait}")
            << "normal" << true << "Pe" << 1 << false;
        QTest::newRow("type=100103") << "garbage only=portrait" << true << "Pe" << 1 << true;
        // Three parts cannot be split into scene and portrait, so both places show the empty
        // picture and the failure is reported.
        QTest::newRow("type=100506 pictures=a##b##c") << "normal" << true << "ee" << 1 << true;
    }

    void APulseShowsWhatItsTypeHas()
    {
        QFETCH(QString, strServer);
        // The server's behaviour has to be set before the pulse, which is what sets off the
        // download.
        Run({"pictures " + strServer, QString("pulse camera 1 ") + QTest::currentDataTag()});
        QTEST(Item(Gate)->IsBlinking(), "bBlinks");
        QTEST(Pictures(Item(Gate)), "strPictures");
        QTEST(CountRows(), "nRows");
        QTEST(Messages().contains(DownloadFailed), "bReported");
        QVERIFY(!Test::Journal::Text().contains(Test::Password));
    }

    void AFaceAlarmWithoutACameraStillShows()
    {
        Run({"pulse camera 1 type=face-match cameraId=-1 inputId=1"});
        QVERIFY(Item(Gate)->IsBlinking());
        QCOMPARE(Pictures(Item(Gate)), "ee");
    }

    void ADeviceWithoutAGuidHasItsPicturesToo()
    {
        // The camera's hotspot is in the warehouse, so that map must be shown before its item can
        // be painted.
        m_site->ShowGroup(Warehouse);
        Run({"pulse camera 5 by=id type=face-match"});
        QCOMPARE(Pictures(Item(Cellar)), "PP");
        QCOMPARE(CountRows(), 1);
    }

    void AMapLoadFetchesThePicturesSilentlyUnlessCleared()
    {
        Run({"pulse camera 4 type=face-match similarity=90"});
        QCOMPARE(CountRows(), 1);
        // Changed between the pulse and the map load: "Pe" below then proves that the pictures
        // were fetched anew, as the pulse itself met a working server.
        Run({"pictures failing only=portrait"});
        m_site->ShowGroup(Warehouse);
        QCOMPARE(Pictures(Item(Dock)), "Pe");
        // The portrait has just failed, yet a map load must not raise a message about it.
        QCOMPARE(Messages(), QStringList());

        Click("m_pBtnClearAlarm");
        m_site->ShowGroup(Office);
        m_site->ShowGroup(Warehouse);
        // A new plain alarm sets the hotspot off again; pictures left over from the cleared pulse
        // would show up with it.
        Run({"raise camera 4"});
        QCOMPARE(Pictures(Item(Dock)), "--");
    }

    void ABurstAgainstAStalledServerLosesNoAlarm()
    {
        // With every picture waited for, this would outlast the test's time limit.
        Run({"pictures slow"});
        for (int i = 0; i < 50; ++i)
            Run({"pulse camera 1 type=face-match", "pulse camera 2 type=face-match"});
        // 50 rounds of two pulses: each must have its row even when its pictures could not be had.
        QCOMPARE(CountRows(), 100);
        QVERIFY(Item(Gate)->IsBlinking() && Item(Lobby)->IsBlinking());
    }

    void DoorEventsChangeTheIcon()
    {
        const std::pair<QString, int> states[] = {{"open", IconCode::DoorOpen},
                                                  {"always-open", IconCode::DoorAlwaysOpen},
                                                  {"always-closed", IconCode::DoorAlwaysClosed},
                                                  {"closed", IconCode::DoorClosed}};
        for (const auto& [strState, iIcon] : states) {
            // Door 3 is opened after each change to door 1, so an event applied to the wrong door
            // would leave the icon open.
            Run({"door 1 " + strState, "door 3 open"});
            QCOMPARE(Item(Entrance)->GetIconIndex(), iIcon);
        }
    }

    void EachClearActionHasItsReach()
    {
        Run({"raise camera 1", "raise input 1", "raise camera 4"});
        emit Item(Gate)->SignalClearAlarm();
        QVERIFY(!Item(Gate)->IsBlinking() && Item(Fence)->IsBlinking() && Zone()->IsBlinking());
        // Clearing the zone clears the alarms behind it, here camera 4's, but not those on the
        // shown map.
        emit Zone()->SignalClearAlarm();
        QVERIFY(Item(Fence)->IsBlinking() && !Zone()->IsBlinking());
        QVERIFY(m_site->HotspotTexts(Dock).isEmpty());

        Run({"raise door 3"});
        // The button reaches both maps: the input's alarm here and door 3's on the hidden one.
        Click("m_pBtnClearAlarm");
        QVERIFY(!Item(Fence)->IsBlinking() && !Zone()->IsBlinking());
        QVERIFY(m_site->HotspotTexts(Fence).isEmpty() && m_site->HotspotTexts(Shutter).isEmpty());

        Run({"raise door 3", "raise region 3"});
        m_site->ShowGroup(Warehouse);
        emit Item(Store)->SignalClearAlarm();
        // Clearing one hotspot leaves its neighbour blinking, yet the zone leading here is left
        // with no texts.
        QVERIFY(Item(Shutter)->IsBlinking() && m_site->HotzoneTexts(1).isEmpty());
    }

    void TheHistoryMakesWayAndComesBackOnlyIfItWasOpen()
    {
        Run({"pulse camera 4 type=face-capture"});
        QVERIFY(!History()->isVisible() && ButtonShows("HistoreNewAlarm.png"));
        // Moved away from its first position so that the comparison below shows that the history
        // follows the button on the screen.
        m_site->Window().move(40, 30);
        Click("m_PBtnShowHistory");
        QVERIFY(History()->isVisible() && ButtonShows("HistoreAlarmClose.png"));
        QCOMPARE(History()->mapToGlobal({}),
                 m_site->Find<QWidget>("m_PBtnShowHistory")->mapToGlobal({-350, 50}));

        // The first round starts with the history open. Escape at its end closes it, so in the
        // second round it must stay closed through the same steps.
        for (const bool bOpen : {true, false}) {
            Click("m_EditPreviewCheckBox");
            QVERIFY(!History()->isVisible());
            Click("m_EditPreviewCheckBox");
            QCOMPARE(History()->isVisible(), bOpen);
            m_site->Page().hide();
            QVERIFY(!History()->isVisible());
            m_site->Page().show();
            QCOMPARE(History()->isVisible(), bOpen);

            QTest::keyClick(History(), Qt::Key_Escape);
            QVERIFY(!History()->isVisible() && ButtonShows("HistoreAlarm.png"));
        }
    }

    void TheHistoryGoesWithItsPage()
    {
        // QPointer turns null when its object is destroyed, so the check shows that the old
        // history really went with its page.
        const QPointer<CEmapHistoryAlarm> pOld = History();
        m_site->Open();
        QVERIFY(!pOld);
        // The manager outlives the page and must hand out the new history, not a pointer to the
        // destroyed one.
        QCOMPARE(CEmapHistoryAlarmMgr::Instance()->GetHistoryAlarm(), History());
    }
};

QTEST_MAIN(CPageAlarmTest)
#include "PageAlarmTest.moc"
