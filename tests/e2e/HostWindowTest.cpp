/*
 * Drives a complete host through end-to-end tests: commands go in through Run, the command line or
 * mouse clicks, and results are read back from the database file and from widgets looked up by
 * name. Each test builds its own fixture on the stack, so no site, window or database is carried
 * over to the next. Changes that may arrive later, such as deletions with thread=true, are awaited
 * with the QTRY macros before the plain comparisons that depend on them. Restart runs the host
 * again on the data it already has, which is how the tests tell what persists.
 */
#include "Strativa/InformationMgr.h"
#include "Tesselkit/InformationDlg.h"
#include "e2e/HostFixture.h"
#include "support/DatabaseFile.h"
#include "support/MutatedRows.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QtTest>

#include <algorithm>

namespace {

// Reads the first column of the result as an int, so it suits queries that give one number, such
// as a COUNT.
int QueryNumber(const std::string& strSql)
{
    return Test::QueryFile(strSql).value(0).toInt();
}

} // namespace

class HostWindowTest : public QObject
{
    Q_OBJECT

private slots:
    void demoIsSeededOnlyOnce()
    {
        Test::CHostFixture host("");
        QCOMPARE(QueryNumber("SELECT COUNT(DISTINCT Type) FROM HotSpot;"), 5);
        QCOMPARE(QueryNumber("SELECT COUNT(*) FROM HotZone JOIN Emap ON Emap.ID = AssociatedEMapID "
                             "AND ParentEmapID = -1;"),
                 3);
        QVERIFY(!QImage(host.Path("data/map/campus.png")).isNull());

        host.Run("delete group 3 thread=true");
        // The demo starts with four maps, so three are left once the deletion is through. Waiting
        // here keeps the restart from overtaking it.
        QTRY_COMPARE(QueryNumber("SELECT COUNT(*) FROM Emap;"), 3);
        host.Restart();
        QCOMPARE(QueryNumber("SELECT COUNT(*) FROM Emap;"), 3);

        // An older host left no mark of the seeding; the maps tell.
        host.Stop();
        Test::ExecuteOnFile("PRAGMA user_version = 0;");
        host.Restart();
        QCOMPARE(QueryNumber("SELECT COUNT(*) FROM Emap;"), 3);

        // The site's groups come back with the next run, but not the maps that the operator took.
        for (const char* pGroup : {"1", "2", "4"})
            host.Run(QString("delete group %1 thread=true").arg(pGroup));
        QTRY_COMPARE(QueryNumber("SELECT COUNT(*) FROM Emap;"), 0);
        // With no map left, the maps can't tell that seeding has happened. Staying at 0 takes a
        // record that outlives them, although user_version was reset to 0 earlier.
        host.Restart();
        QCOMPARE(QueryNumber("SELECT COUNT(*) FROM Emap;"), 0);
    }

    void ownSiteStartsEmptyAndImports()
    {
        QTemporaryDir folder;
        const QString strOld = folder.filePath("OldEmap");
        {
            // The inner scope ends the demo host before the empty one is built. VACUUM INTO writes
            // a full copy of the open database to a new file, which outlives that host because the
            // folder is declared outside.
            Test::CHostFixture demo("");
            Test::ExecuteOnFile("VACUUM INTO '" + strOld.toStdString() + "';");
        }
        Test::CHostFixture host;
        QCOMPARE(QueryNumber("SELECT COUNT(*) FROM Emap;"), 0);
        // A refused import must leave the host usable: the same instance then imports the old
        // database and gets its four maps.
        QVERIFY_EXCEPTION_THROWN(host.Run("import " + host.Path("site.json")), Host::CInputError);
        host.Run("import " + strOld);
        QCOMPARE(QueryNumber("SELECT COUNT(*) FROM Emap;"), 4);
    }

    void pageShowsEveryMapOfMutatedRows()
    {
        constexpr int Rounds = 10;
        Test::CRandom random;
        Test::CHostFixture host;
        QImage plan(800, 600, QImage::Format_RGB32);
        plan.fill(Qt::gray);
        QVERIFY(plan.save(host.Path("plan.png")));
        for (int i = 0; i < Rounds; ++i) {
            Test::FillWithMutatedRows(random, host.Path("plan.png"));
            host.Restart();
            // Looked up again after each restart, so that no pointer from the previous round's
            // window is used.
            auto* pTree = host.Find<QTreeView>("m_pGroupsTree");
            QVERIFY(pTree);
            pTree->expandAll();
            host.Run("raise camera 1");
            // indexBelow steps through visible rows only, which is why the tree is expanded first.
            // It returns an invalid index after the last row, and that ends the loop.
            for (QModelIndex row = pTree->model()->index(0, 0); row.isValid();
                 row = pTree->indexBelow(row)) {
                // A row outside the viewport has its rectangle outside too, so without scrolling
                // the click would miss it.
                pTree->scrollTo(row);
                QTest::mouseClick(pTree->viewport(), Qt::LeftButton, {},
                                  pTree->visualRect(row).center());
                // Lets work queued by the click run before the next row is clicked.
                QCoreApplication::processEvents();
            }
        }
    }

    void panelListsTheGroupsAndFollowsTheirChanges()
    {
        Test::CHostFixture host;
        auto* pTree = host.Find<QTreeView>("m_pElementTree");
        const QAbstractItemModel& model = *pTree->model();
        // Collects the id column of the direct children of a row. An invalid parent stands for the
        // root, so {} lists the groups themselves.
        const auto idsUnder = [&](const QModelIndex& parent) {
            QStringList listIDs;
            for (int i = 0; i < model.rowCount(parent); ++i)
                listIDs << model.index(i, 1, parent).data().toString();
            return listIDs;
        };
        // Copies of one QIcon share a cache key, so equal keys mean the same icon and not merely a
        // similar one.
        const auto iconKey = [](const QModelIndex& row) {
            return row.data(Qt::DecorationRole).value<QIcon>().cacheKey();
        };

        QCOMPARE(idsUnder({}), (QStringList{"group 1", "group 2", "group 3"}));
        const QModelIndex warehouse = model.index(1, 0);
        QCOMPARE(warehouse.data().toString(), "Warehouse");
        QCOMPARE(idsUnder(warehouse), (QStringList{"camera 4", "camera 5", "camera 6", "input 3",
                                                   "region 3", "door 3", "output 3"}));
        QCOMPARE(idsUnder(model.index(2, 0)), QStringList());
        // The id column is as wide as its widest text, in every group, open or not.
        const auto idsFit = [&] {
            int iWidest = 0;
            for (int iGroup = 0; iGroup < model.rowCount(); ++iGroup) {
                const QModelIndex group = model.index(iGroup, 0);
                iWidest =
                    std::max(iWidest, pTree->sizeHintForIndex(group.siblingAtColumn(1)).width());
                for (int i = 0; i < model.rowCount(group); ++i)
                    iWidest = std::max(iWidest,
                                       pTree->sizeHintForIndex(model.index(i, 1, group)).width());
            }
            // Equality, not "at least", so a column that stays too wide after its longest id has
            // gone fails as well.
            return pTree->columnWidth(1) == iWidest;
        };
        QVERIFY(idsFit());
        const int iNarrow = pTree->columnWidth(1);
        // Group 3 is empty until now, and the seven-digit id is longer than the others. The column
        // must therefore grow for it, then return to exactly iNarrow after the deletion.
        host.Run("add output 4000000 Far device=1 group=3");
        QTRY_COMPARE(idsUnder(model.index(2, 0)), QStringList("output 4000000"));
        QVERIFY(pTree->columnWidth(1) > iNarrow);
        QVERIFY(idsFit());
        host.Run("delete output 4000000");
        QTRY_COMPARE(idsUnder(model.index(2, 0)), QStringList());
        QCOMPARE(pTree->columnWidth(1), iNarrow);
        QCOMPARE(pTree->currentIndex().siblingAtColumn(1).data().toString(), "camera 1");
        // Row 0 is camera 4 here and camera 1 in the first group, so they share an icon. Row 3 is
        // input 3, which must have a different one.
        QCOMPARE(iconKey(model.index(0, 0, warehouse)),
                 iconKey(model.index(0, 0, model.index(0, 0))));
        QVERIFY(iconKey(model.index(0, 0, warehouse)) != iconKey(model.index(3, 0, warehouse)));
        QVERIFY(!model.index(3, 0, warehouse).data(Qt::DecorationRole).value<QIcon>().isNull());

        // Makes camera 5 current before it is renamed and joined to another group. The selection
        // must survive both changes and show the new name.
        pTree->setCurrentIndex(model.index(1, 0, warehouse));
        host.Run("rename camera 5 Dock");
        host.Run("join camera 5 3");
        QTRY_COMPARE(idsUnder(model.index(2, 0)), QStringList("camera 5"));
        QCOMPARE(model.index(0, 0, model.index(2, 0)).data().toString(), "Dock");
        QCOMPARE(pTree->currentIndex().data().toString(), "Dock");
    }

    void panelRaisesAlarmsAndFollowsTheSite()
    {
        Test::CHostFixture host;
        auto* pTree = host.Find<QTreeView>("m_pElementTree");
        const QAbstractItemModel& model = *pTree->model();
        auto* pRaise = host.Find<QPushButton>("m_pRaiseAlarmBtn");
        const auto* pActivity = host.Find<QPlainTextEdit>("m_pActivityView");
        // Reads the id from column 1 of the current row, whichever column was clicked.
        const auto current = [&] { return pTree->currentIndex().siblingAtColumn(1).data(); };
        const auto click = [&](const QModelIndex& row) {
            QTest::mouseClick(pTree->viewport(), Qt::LeftButton, {},
                              pTree->visualRect(row).center());
        };
        // Nothing has been clicked yet, so the alarm goes to the row that is current from the
        // start, camera 1, named Gate.
        QTest::mouseClick(pRaise, Qt::LeftButton);
        QTRY_VERIFY(pActivity->toPlainText().contains("Gate: Motion detected"));

        // The current row stays on its element or group, whatever else changes.
        const QModelIndex office = model.index(0, 0);
        click(model.index(2, 0, office));
        QCOMPARE(current(), "camera 3");
        // Removing camera 1 moves camera 3 from row 2 to row 1. A selection kept by row number
        // would now be on another element.
        host.Run("delete camera 1 thread=true");
        QTRY_COMPARE(model.index(0, 0, model.index(0, 0)).data(), "Lobby");
        QCOMPARE(current(), "camera 3");
        click(model.index(1, 0));
        // Joining adds a group without leaving the old one: camera 2 stays in row 0 of the first
        // group, so the next click on row 1 there still hits camera 3.
        host.Run("join camera 2 3");
        QTRY_COMPARE(model.rowCount(model.index(2, 0)), 1);
        QCOMPARE(current(), "group 2");

        // When its element goes, nothing takes its place, and no button acts on another one.
        click(model.index(1, 0, model.index(0, 0)));
        QVERIFY(pRaise->isVisible() && pRaise->isEnabled());
        host.Run("delete camera 3 thread=true");
        QTRY_VERIFY(!pTree->currentIndex().isValid());
        QVERIFY(pTree->selectionModel()->selectedIndexes().isEmpty());
        QVERIFY(pRaise->isVisible() && !pRaise->isEnabled());
        // A later change to the tree must not bring a selection back. Group 3 then holds camera 2
        // and door 1.
        host.Run("join door 1 3");
        QTRY_COMPARE(model.rowCount(model.index(2, 0)), 2);
        QVERIFY(!pTree->currentIndex().isValid() && !pRaise->isEnabled());

        click(model.index(0, 0, model.index(0, 0)));
        QCOMPARE(current(), "camera 2");
        QTest::mouseClick(pRaise, Qt::LeftButton);
        QTRY_VERIFY(pActivity->toPlainText().contains("Lobby: Motion detected"));

        auto* pEdit = host.Find<QLineEdit>("m_pCommandEdit");
        // Camera 1 was deleted above, so the typed command fails and its error appears in the hint
        // label.
        QTest::keyClicks(pEdit, "raise camera 1");
        QTest::keyClick(pEdit, Qt::Key_Return);
        auto* pHint = host.Find<QLabel>("m_pHintLabel");
        QCOMPARE(pHint->text(), "raise: id: there is no camera 1");

        // A message that quotes a long path wraps within the panel instead of widening it.
        const int nPanelWidth = pHint->parentWidget()->minimumSizeHint().width();
        pEdit->setText("import /" + QString(200, 'q') + "Emap");
        QTest::keyClick(pEdit, Qt::Key_Return);
        // Zero-width spaces give the label places to break a long word. They are removed from this
        // copy of the text first, as they would interrupt the run of 70 letters being looked for.
        QVERIFY(pHint->text().remove(QChar(0x200B)).contains(QString(70, 'q')));
        QCOMPARE(pHint->parentWidget()->minimumSizeHint().width(), nPanelWidth);
    }

    void doorButtonFollowsTheAccessControllers_data()
    {
        QTest::addColumn<QByteArray>("site");
        QTest::addColumn<bool>("shown");
        QTest::newRow("with a controller") << Test::DefaultSite() << true;
        QTest::newRow("without") << QByteArray(R"({"devices": [{"id": 1, "name": "Recorder"}]})")
                                 << false;
    }

    void doorButtonFollowsTheAccessControllers()
    {
        QFETCH(QByteArray, site);
        QFETCH(bool, shown);
        Test::CHostFixture host(site);
        // Finds the button on every call, since recreate-ui may replace it. isHidden reports the
        // button's own state, whereas isVisible would also depend on its parents being shown.
        const auto doorButtonShown = [&] {
            return !host.Find<QToolButton>("m_pBtnAddDoorHotspot")->isHidden();
        };
        QCOMPARE(doorButtonShown(), shown);
        host.Run("recreate-ui");
        QCOMPARE(doorButtonShown(), shown);

        host.Run("add device 9 Turnstiles type=access-controller");
        QTRY_VERIFY(doorButtonShown());
        host.Run("delete device 9 thread=true");
        // Back to the starting state: still shown where the site has a controller of its own,
        // hidden again where device 9 was the only one.
        QTRY_COMPARE(doorButtonShown(), shown);
    }

    void scriptGoesOnUnderAModalDialog()
    {
        Test::CHostFixture host;
        // The wait holds back the first quit until exec() is running its nested event loop.
        // Getting 7 shows that the script went on there and that the second quit, with 8, did not
        // replace the result.
        host.Restart("wait 10\nquit code=7\nquit code=8\n");
        QDialog dialog(&host.App().Window());
        connect(&host.App().Session(), &Host::CSession::SignalQuit, &dialog, &QDialog::done);
        QCOMPARE(dialog.exec(), 7);
    }

    void messagesShowAndAreJournaledOnce()
    {
        Test::CHostFixture host;
        Strativa::InformationMgr()->ShowInfoAtRightBottomANDAddEvent("Door is ajar");
        QVERIFY(Tesselkit::CInformationDlg::Instance()->isVisible());
        // Comparing the whole list also catches a second entry for the same message.
        QCOMPARE(Test::Journal::Messages(), QStringList("Door is ajar"));
    }

    void onlyKeysAreTranslated()
    {
        Test::CHostFixture host;
        // translate returns its source text when it finds no translation, so a key must change
        // while ordinary text comes back as it was.
        QCOMPARE(QCoreApplication::translate("EmapHistoryAlarm", "mTime"), "Time");
        QCOMPARE(QCoreApplication::translate("EmapHistoryAlarm", "pack up"), "pack up");
    }
};

// Creates the application object and runs the private slots as tests. The moc output is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(HostWindowTest)
#include "HostWindowTest.moc"
