#include "Cartolane/ui/ElementKinds.h"
#include "Cartolane/ui/page/EmapInfo.h"
#include "Cartolane/ui/page/tree/EmapMgrModel.h"
#include "Cartolane/ui/page/tree/EmapTreeView.h"
#include "Strativa/PublicClientController.h"
#include "support/DatabaseFile.h"
#include "support/MapTreeFixture.h"
#include "support/ModelRows.h"

#include <QDrag>
#include <QtTest>

using namespace Cartolane;
using namespace Test;
using Facade = CEmapMgrInterface;

Q_DECLARE_METATYPE(ovraclient::ElementKind)

namespace {

/// The tree's finders that are named after one kind.
struct NamedFinders
{
    HotSpotKind enumKind;
    std::function<QModelIndex(const CEmapMgrModel&, uint, const QModelIndex&)> find;
    std::function<ovraclient::IElement*(const CEmapMgrModel&, const QModelIndex&)> get;
    std::function<ovraclient::IElement*(const CEmapMgrModel&, uint)> getByID;
    std::function<bool(const CEmapMgrModel&, const QModelIndex&)> hasFree;
};

template <class Element, class Number>
NamedFinders FindersOf(HotSpotKind enumKind,
                       QModelIndex (CEmapMgrModel::*find)(uint, const QModelIndex&) const,
                       Element* (CEmapMgrModel::*get)(const QModelIndex&) const,
                       Element* (CEmapMgrModel::*getByID)(Number) const,
                       bool (CEmapMgrModel::*hasFree)(const QModelIndex&) const)
{
    return {enumKind, std::mem_fn(find),
            [get](const CEmapMgrModel& tree, const QModelIndex& miRow) -> ovraclient::IElement* {
                return (tree.*get)(miRow);
            },
            [getByID](const CEmapMgrModel& tree, uint uID) -> ovraclient::IElement* {
                return (tree.*getByID)(Number(uID));
            },
            std::mem_fn(hasFree)};
}

#define NAMED_FINDERS(kind)                                                                        \
    FindersOf(HotSpotKind::kind, &CEmapMgrModel::Find##kind##Index, &CEmapMgrModel::Get##kind,     \
              &CEmapMgrModel::Get##kind##ByID, &CEmapMgrModel::Has##kind##WithoutHotspot)

} // namespace

Q_DECLARE_METATYPE(NamedFinders)

class CMapTreeTest : public QObject
{
    Q_OBJECT

    std::optional<CMapTreeFixture> m_site;
    std::optional<CEmapMgrModel> m_tree;

    QModelIndex Office() const { return m_tree->index(0, 0); }

    /// The hotspots that an alarm command reaches.
    QList<int> Raise(const QString& strElement)
    {
        const QObject scope;
        QList<int> listHotspots;
        connect(CHotspotAlarmListener::Instance(), &CHotspotAlarmListener::SignalBeginAlarm, &scope,
                [&](const HotspotAlarmInfoStruct& record) { listHotspots << record.nHotspotID; });
        m_site->Run("raise " + strElement);
        return listHotspots;
    }

    /// As the page does when an alarm begins behind a hot zone.
    static void ShowOnZone(int iZone, int iHotspot)
    {
        CHotzoneAlarmListener::Instance()->AddHotzoneRecord(iZone);
        CHotzoneAlarmListener::Instance()->AddAlarm(iZone, iHotspot, "alarm");
    }

    /// The drag that pulling at a row starts, if any.
    static std::unique_ptr<QDrag> Pull(CEmapTreeView& view, const QModelIndex& miRow, int iPixels,
                                       int iPixelsDown = 0)
    {
        const QPoint ptStart = view.visualRect(miRow).center();
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, ptStart);
        QMouseEvent move(QEvent::MouseMove, ptStart + QPoint(iPixels, iPixelsDown), Qt::NoButton,
                         Qt::LeftButton, {});
        QCoreApplication::sendEvent(view.viewport(), &move);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, ptStart);
        return std::unique_ptr<QDrag>(view.findChild<QDrag*>());
    }

private slots:
    void init()
    {
        m_site.emplace();
        m_tree.emplace(m_site->Groups());
    }

    void cleanup()
    {
        m_tree.reset();
        m_site.reset();
    }

    void HandsBackWhatItTookFromTheHost()
    {
        m_tree.reset();
        QCOMPARE(m_site->Groups()->CountHandOuts(), 0);
    }

    void AMapIsItsGroupsFirstRow()
    {
        const QAbstractItemModelTester tester(&*m_tree);
        const QStringList listResources = RowTexts(*m_tree, Office());
        const int iEmap = m_site->AddEmap(1, "Plan", "a.jpg");
        m_site->AddChildEmap(iEmap);
        m_site->Settle();
        QCOMPARE(RowTexts(*m_tree, Office()), QStringList{"Plan"} + listResources);
        const QPersistentModelIndex miEmap = m_tree->FindEmapIndex(iEmap);
        QCOMPARE(miEmap, m_tree->index(0, 0, Office()));
        QCOMPARE(miEmap.data(657).toInt(), 10);
        QCOMPARE(miEmap.data(766), QVariant(uint(iEmap)));
        QCOMPARE(m_tree->GetGroupEmapID(Office()), iEmap);
        QCOMPARE(m_tree->GetGroupEmapID(m_tree->FindCameraIndex(1)), NoID);
        QCOMPARE(m_tree->GetGroup(Office())->GetName(), "Office");
        QVERIFY(!m_tree->GetGroup(miEmap));

        Facade::ModifyEmapName(iEmap, "Ground floor");
        Facade::ModifyEmapPath(iEmap, "b.jpg");
        m_site->Settle();
        QCOMPARE(miEmap.data().toString(), "Ground floor");
        QCOMPARE(miEmap.data(767).toString(), "b.jpg");

        // The next map gets the same id, before the tree has heard of the deletion.
        Facade::DeleteEmap(iEmap);
        QCOMPARE(m_site->AddEmap(2), iEmap);
        m_site->Settle();
        QCOMPARE(RowTexts(*m_tree, Office()), listResources);
        QCOMPARE(m_tree->FindEmapIndex(iEmap).parent().data().toString(), "Warehouse");
    }

    void MarksAndRegistersHotspots_data()
    {
        QTest::addColumn<HotSpotKind>("enumKind");
        QTest::addColumn<int>("iElement");
        QTest::addColumn<QString>("strAlarm");
        QTest::addColumn<bool>("bOnlyOne");
        QTest::newRow("camera") << HotSpotKind::Camera << 4 << "camera 4" << false;
        QTest::newRow("input") << HotSpotKind::AlarmInput << 3 << "input 3" << true;
        QTest::newRow("region") << HotSpotKind::Region << 3 << "region 3" << true;
        QTest::newRow("door") << HotSpotKind::Door << 3 << "door 3" << true;
        QTest::newRow("output") << HotSpotKind::AlarmOutput << 3 << "" << true;
    }

    void MarksAndRegistersHotspots()
    {
        QFETCH(HotSpotKind, enumKind);
        QFETCH(int, iElement);
        QFETCH(QString, strAlarm);
        QFETCH(bool, bOnlyOne);
        const int iEmap = m_site->AddEmap(2);
        m_site->Settle();
        const QModelIndex miRow = m_tree->FindElementIndex(enumKind, iElement);
        QCOMPARE(m_tree->GetElement(enumKind, miRow)->GetID(), uint(iElement));
        QVERIFY(m_tree->HasElementWithoutHotspot(enumKind, miRow.parent()));

        // The page reads its map again on a change of a marked row, so it must see just one.
        int iMarkedChanges = 0;
        connect(&*m_tree, &CEmapMgrModel::dataChanged, this,
                [&](const QModelIndex& mi) { iMarkedChanges += mi.data(768).isValid(); });
        const int iHotspot = m_site->AddHotspot(iEmap, enumKind, iElement);
        m_site->Settle();
        QCOMPARE(iMarkedChanges, 1);
        QCOMPARE(miRow.data(768), QVariant(uint(iHotspot)));
        QVERIFY(!miRow.data(358).value<QIcon>().pixmap(16).isNull());
        QCOMPARE(m_tree->HasElementWithoutHotspot(enumKind, miRow.parent()), !bOnlyOne);
        QVERIFY(strAlarm.isEmpty() || Raise(strAlarm) == QList{iHotspot});

        const CEmapMgrModel second(m_site->Groups());
        QCOMPARE(second.FindElementIndex(enumKind, iElement).data(768), miRow.data(768));
        QCOMPARE(m_site->HotspotTexts(iHotspot).size(), strAlarm.isEmpty() ? 0 : 1);

        Facade::DeleteHotspot(enumKind, iEmap, iHotspot);
        m_site->Settle();
        QCOMPARE(iMarkedChanges, 2);
        QVERIFY(!miRow.data(768).isValid() && !miRow.data(358).isValid());
        QVERIFY(strAlarm.isEmpty() || Raise(strAlarm).isEmpty());
    }

    void NamedFindersAnswerForTheirOwnKind_data()
    {
        QTest::addColumn<NamedFinders>("finders");
        QTest::addColumn<QList<int>>("listInOffice");
        QTest::newRow("camera") << NAMED_FINDERS(Camera) << QList{1, 2, 3};
        QTest::newRow("input") << NAMED_FINDERS(AlarmInput) << QList{1, 2};
        QTest::newRow("region") << NAMED_FINDERS(Region) << QList{1, 2};
        QTest::newRow("door") << NAMED_FINDERS(Door) << QList{1, 2};
        QTest::newRow("output") << NAMED_FINDERS(AlarmOutput) << QList{1, 2};
    }

    void NamedFindersAnswerForTheirOwnKind()
    {
        QFETCH(NamedFinders, finders);
        QFETCH(QList<int>, listInOffice);
        const HotSpotKind enumKind = finders.enumKind;
        const HotSpotKind enumOther = AllHotSpotKinds[(IndexOf(enumKind) + 1) % HotSpotKindCount];
        const int iEmap = m_site->AddEmap(1);
        m_site->Settle();
        const QModelIndex miWarehouse = m_tree->index(1, 0);

        const QModelIndex miRow = finders.find(*m_tree, 2, {});
        QVERIFY(miRow.isValid());
        QCOMPARE(miRow, m_tree->FindElementIndex(enumKind, 2));
        QCOMPARE(finders.find(*m_tree, 2, Office()), miRow);
        QVERIFY(!finders.find(*m_tree, 2, miWarehouse).isValid());
        QVERIFY(!finders.find(*m_tree, 99, {}).isValid());

        ovraclient::IElement* pElement = finders.get(*m_tree, miRow);
        QVERIFY(pElement && pElement->GetID() == 2);
        QCOMPARE(finders.getByID(*m_tree, 2), pElement);
        QVERIFY(!finders.getByID(*m_tree, 99));
        QVERIFY(!finders.get(*m_tree, m_tree->FindElementIndex(enumOther, 2)));
        QVERIFY(!finders.get(*m_tree, Office()));

        QVERIFY(finders.hasFree(*m_tree, Office()));
        for (int iElement : listInOffice)
            m_site->AddHotspot(iEmap, enumKind, iElement);
        m_site->Settle();
        QVERIFY(!finders.hasFree(*m_tree, Office()));
        QVERIFY(m_tree->HasElementWithoutHotspot(enumOther, Office()));
        QVERIFY(finders.hasFree(*m_tree, miWarehouse) && !finders.hasFree(*m_tree, miRow));
    }

    void AReusedHotspotIdStandsForTheNewElementOnly()
    {
        const int iOffice = m_site->AddEmap(1);
        const int iHotspot = m_site->AddHotspot(iOffice, HotSpotKind::Camera, 1);
        m_site->Settle();
        QCOMPARE(Raise("camera 1"), QList{iHotspot});

        // The tree hears of the new map, which has the id already, before it hears of the deletion.
        const int iWarehouse = m_site->AddEmap(2);
        Facade::DeleteCameraHotspot(iOffice, iHotspot);
        QCOMPARE(m_site->AddHotspot(iWarehouse, HotSpotKind::Camera, 4), iHotspot);
        m_site->Settle();
        QVERIFY(m_site->HotspotTexts(iHotspot).isEmpty());
        QVERIFY(Raise("camera 1").isEmpty());
        QCOMPARE(Raise("camera 4"), QList{iHotspot});
    }

    void AResourceThatArrivesAfterItsHotspotRaisesItsAlarms()
    {
        m_site->AddEmap(1);
        m_tree.reset();
        ExecuteOnFile("INSERT INTO HotSpot (ID, Name, LocationEmapID, EntityID, Type) "
                      "VALUES (7, 'Porch', 1, 9, 0);");
        QVERIFY(m_site->Restart());
        m_tree.emplace(m_site->Groups());

        m_site->Run("add camera 9 Porch device=1 group=1");
        m_site->Settle();
        QCOMPARE(m_tree->FindCameraIndex(9).data(HotspotIDRole), QVariant(7u));
        QCOMPARE(Raise("camera 9"), QList<int>{7});
    }

    void AMapIsLinkedWhileAnyHotZoneLeadsToIt()
    {
        for (ID idGroup : {1, 2, 3})
            m_site->AddEmap(idGroup);
        const int iFirst = m_site->AddHotZone(1, 3);
        m_tree.emplace(m_site->Groups());
        const QModelIndex miTarget = m_tree->FindEmapIndex(3);
        QCOMPARE(miTarget.data(769), QVariant(true));
        QCOMPARE(m_tree->FindLinkingEmapIndex(3), m_tree->FindEmapIndex(1));
        const int iSecond = m_site->AddHotZone(2, 3);
        m_site->Settle();
        QCOMPARE(m_tree->FindEmapIndex(2).data(1256).toStringList(), QStringList{"2"});

        // The zone is older than its map's row, and still the page must hear that it has gone.
        const QSignalSpy changes(&*m_tree, &CEmapMgrModel::dataChanged);
        Facade::DeleteHotRegion(1, iFirst);
        m_site->Settle();
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes[0][0].toModelIndex(), m_tree->FindEmapIndex(1));
        uint uZone = 0;
        QVERIFY(miTarget.data(769).isValid() && m_tree->GetLinkedHotzone(miTarget, uZone));
        QCOMPARE(uZone, uint(iSecond));

        Facade::DeleteHotRegion(2, iSecond);
        m_site->Settle();
        QVERIFY(!miTarget.data(769).isValid() && !m_tree->GetLinkedHotzone(miTarget, uZone));
    }

    void ADeletedResourcesAlarmIsOffTheHotZoneWhenThePageLooksAgain()
    {
        m_site->AddEmap(1);
        m_site->AddEmap(2);
        const int iZone = m_site->AddHotZone(1, 2);
        const int iHotspot = m_site->AddHotspot(2, HotSpotKind::Camera, 4);
        m_site->Settle();
        Raise("camera 4");
        ShowOnZone(iZone, iHotspot);

        QList<QString> listShown{"never looked"};
        connect(&*m_tree, &CEmapMgrModel::dataChanged, this,
                [&] { listShown = m_site->HotzoneTexts(iZone); });
        m_site->Run("delete camera 4 thread=true");
        m_site->Settle();
        QVERIFY(!m_tree->GetCameraByID(4));
        QCOMPARE(listShown, QList<QString>());
    }

    void ADeletedGroupLeavesNoAlarmsBehind_data()
    {
        QTest::addColumn<bool>("bTreeAlive");
        QTest::addColumn<bool>("bMapStays");
        QTest::newRow("under a tree") << true << false;
        QTest::newRow("between two trees") << false << false;
        QTest::newRow("its map cannot be deleted") << true << true;
    }

    void ADeletedGroupLeavesNoAlarmsBehind()
    {
        QFETCH(bool, bTreeAlive);
        QFETCH(bool, bMapStays);
        m_site->Run("join camera 1 2");
        m_site->AddEmap(1);
        m_site->AddEmap(2);
        const int iGone = m_site->AddHotspot(1, HotSpotKind::Camera, 1);
        const int iHeir = m_site->AddHotspot(2, HotSpotKind::Camera, 1);
        const int iZone = m_site->AddHotZone(1, 2);
        const int iDock = m_site->AddHotspot(2, HotSpotKind::Camera, 4);
        m_site->Settle();
        QCOMPARE(Raise("camera 1") + Raise("camera 4"), (QList{iGone, iDock}));
        ShowOnZone(iZone, iDock);

        if (bMapStays)
            ExecuteOnFile(
                "CREATE TRIGGER t BEFORE DELETE ON Emap BEGIN SELECT RAISE(FAIL, 'no'); END");
        if (!bTreeAlive)
            m_tree.reset();
        m_site->Run("delete group 1 thread=true");
        m_site->Settle();
        if (!bTreeAlive)
            m_tree.emplace(m_site->Groups());

        QCOMPARE(RowTexts(*m_tree), (QStringList{"Warehouse", "Annex"}));
        QCOMPARE(Raise("camera 1"), QList{iHeir});
        QVERIFY(m_site->HotzoneTexts(iZone).isEmpty());
        QCOMPARE(m_site->HotspotTexts(iDock).size(), 1);
    }

    void OnlyAFreeResourceOfAMapBeingEditedIsDragged()
    {
        const int iEmap = m_site->AddEmap(1);
        m_site->AddHotspot(iEmap, HotSpotKind::Camera, 1);
        m_site->Settle();
        CEmapTreeView view;
        view.setModel(&*m_tree);
        view.expandAll();
        view.resize(300, 800);
        view.show();

        const int iFar = QApplication::startDragDistance();
        const QModelIndex miDoor = m_tree->FindDoorIndex(2);
        std::unique_ptr<QDrag> pDrag = Pull(view, miDoor, iFar);
        QVERIFY(pDrag && !pDrag->pixmap().isNull() && pDrag->mimeData()->formats().isEmpty());
        QCOMPARE(pDrag->mimeData()->property("GroupRow"), 0);
        QCOMPARE(pDrag->mimeData()->property("StreamRow"), miDoor.row());
        pDrag.reset();

        QVERIFY(Pull(view, miDoor, iFar, view.visualRect(miDoor).height()));
        QCOMPARE(view.currentIndex(), miDoor);

        QVERIFY(!Pull(view, miDoor, iFar - 1));
        for (const QModelIndex& miRow : {Office(), m_tree->FindEmapIndex(iEmap),
                                         m_tree->FindCameraIndex(1), m_tree->FindCameraIndex(4)})
            QVERIFY2(!Pull(view, miRow, iFar), qPrintable(miRow.data().toString()));
        Facade::WriteLockScaleToDB(iEmap, true);
        QVERIFY(!Pull(view, miDoor, iFar));

        const QSignalSpy pressed(&view, &CEmapTreeView::PressedSig);
        QTest::mouseClick(view.viewport(), Qt::RightButton, {}, view.visualRect(Office()).center());
        view.OnSetTreeItemSelected(99, true);
        QCOMPARE(pressed.size(), 2);
        QCOMPARE(pressed[0][0].toModelIndex(), Office());
        QVERIFY(!pressed[1][0].toModelIndex().isValid() && !view.currentIndex().isValid());
    }

    void TheHostLocatesElements_data()
    {
        QTest::addColumn<QString>("strDevice");
        QTest::addColumn<int>("iNo");
        QTest::addColumn<bool>("bInputOrDoor");
        QTest::addColumn<QString>("strOutcome");
        const auto row = [](const char* pDevice, int iNo, bool bInputOrDoor, const char* pOutcome) {
            QTest::addRow("%s %d", pDevice, iNo) << pDevice << iNo << bInputOrDoor << pOutcome;
        };
        row("device-2", 2, false, "Vault");
        row("device-2", 1, false, "No hotspot found in region.");
        row("device-2", 9, false, "No region found in groups.");
        row("device-2", 3, false, "Second store");
        row("", 100002, true, "Smoke");
        row("", 100001, true, "No hotspot found in alarminput.");
        row("", 100003, true, "No Emap found in alarminput's groups.");
        row("", 100000, true, "No alarminput found in groups.");
        row("device-3", 2, true, "Archive");
        row("device-3", 1, true, "No hotspot found in door.");
        row("device-3", 3, true, "No Emap found in door's groups.");
        row("device-3", 9, true, "No door found in groups.");
    }

    void TheHostLocatesElements()
    {
        QFETCH(QString, strDevice);
        QFETCH(int, iNo);
        QFETCH(bool, bInputOrDoor);
        m_site->Run("add region 4 \"Second store\" device=2 group=1 number=3");
        const int iEmap = m_site->AddEmap(1);
        for (HotSpotKind enumKind :
             {HotSpotKind::AlarmInput, HotSpotKind::Region, HotSpotKind::Door})
            m_site->AddHotspot(iEmap, enumKind, 2);
        m_site->AddHotspot(iEmap, HotSpotKind::Region, 4);
        m_site->Settle();
        CEmapTreeView view;
        view.setModel(&*m_tree);
        connect(Strativa::ClientController(), &Strativa::CPublicClientController::SignalSelectIndex,
                &view, &CEmapTreeView::OnSetTreeItemSelected);

        const QSignalSpy selected(Strativa::ClientController(),
                                  &Strativa::CPublicClientController::SignalSelectIndex);

        const bool bFound = CEmapInfo().LocateHotspot(strDevice.toStdString(), iNo, bInputOrDoor);
        QCOMPARE(view.currentIndex().isValid(), bFound);
        QTEST(view.currentIndex().data().toString() + Journal::Messages().join('|'), "strOutcome");
        QList<QVariantList> listJournaled;
        for (const QJsonObject& record :
             Journal::Records(Fundix::Journal::Kind::Client, {{"command", "select-in-tree"}}))
            listJournaled << QVariantList{record["number"].toInt(),
                                          record["alarmInOrDoor"].toBool()};
        QCOMPARE(listJournaled.size(), bFound ? 1 : 0);
        QCOMPARE(listJournaled, QList<QVariantList>(selected));
    }
};

QTEST_MAIN(CMapTreeTest)
#include "MapTreeTest.moc"
