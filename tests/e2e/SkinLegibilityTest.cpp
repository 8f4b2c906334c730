/*
 * Opens the windows, menus and dialogs of the map page and of the play-window workbench, and fails
 * on texts that IllegibleWidgets reports. The data functions supply the skin column, which the
 * constructors of CSkinnedHost and CSkinnedWorkbench fetch by themselves, so neither can be made
 * in a test without that column. Windows that block are met by a CModalAnswer or a handler set up
 * before the step that opens them; others are looked up by class name with Shown once they are
 * visible. Each test makes its own host or workbench, so a row starts afresh.
 */
#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"
#include "e2e/HostFixture.h"
#include "resources/Resources.h"
#include "support/Legibility.h"
#include "support/MapPageDriver.h"
#include "support/ModelRows.h"
#include "support/RunningVideo.h"
#include "workbench/window/CellGrid.h"
#include "workbench/window/WorkbenchApplication.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>

using namespace Test;

namespace {

/// Fails the test, naming every text of the widget that an operator cannot read.
void ExpectLegible(QWidget& window, const QString& strWhat)
{
    // QVERIFY2 returns from this helper alone. The test is marked as failed, yet the caller goes
    // on, so a menu or dialog being checked is still closed afterwards.
    const QStringList listFound = IllegibleWidgets(window);
    QVERIFY2(listFound.isEmpty(), qPrintable(strWhat + ":\n" + listFound.join('\n')));
}

/// The demo site, its page made under the skin that the test row names.
class CSkinnedHost
{
public:
    CSkinnedHost() : m_host("")
    {
        // The skin is set first, as the page is then built anew under it. The window is asked for
        // after that, and must be exposed before its texts are judged.
        QFETCH(QString, skin);
        m_host.Run("set skin=" + skin);
        m_host.Run("recreate-ui");
        m_host.App().Window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_host.App().Window()));
    }

    CHostFixture& Host() { return m_host; }
    CMapPageDriver Page() { return CMapPageDriver(m_host.Find<QWidget>("CElectronicMapClass")); }

private:
    CHostFixture m_host;
};

// Sends the event that a right click at the centre of a map item would cause. A CModalAnswer for
// the menu has to exist before the call, since sendEvent returns only after the event was handled.
void ContextMenuOn(const CMapPageDriver& page, const QString& strItem)
{
    const QGraphicsItem* pItem = page.Item(strItem);
    QVERIFY2(pItem, qPrintable(strItem));
    auto* pView = page.Child<QGraphicsView>("m_pViewMap");
    // Three coordinate systems meet here: the item's centre is taken in the scene, mapped to the
    // viewport, and from there to the screen. The event goes to the viewport because the point is
    // relative to it.
    const QPoint pt = pView->mapFromScene(pItem->scenePos() + pItem->boundingRect().center());
    QContextMenuEvent event(QContextMenuEvent::Mouse, pt, pView->viewport()->mapToGlobal(pt));
    QApplication::sendEvent(pView->viewport(), &event);
}

/// The first widget on show of a class of that name, below `pTop` or anywhere.
QWidget* Shown(const char* pClass, QWidget* pTop = nullptr)
{
    const QList<QWidget*> listWidgets =
        pTop ? pTop->findChildren<QWidget*>() : QApplication::allWidgets();
    for (QWidget* pWidget : listWidgets) {
        // The name is compared with those in the meta-object, so a class in a namespace needs its
        // full name, as in "Cartolane::CDoorProperty", and a derived class matches as well. Hidden
        // widgets are passed over, so a window that was closed but still exists is not taken for
        // one on show.
        if (pWidget->isVisible() && pWidget->inherits(pClass))
            return pWidget;
    }
    return nullptr;
}

/// Checks a menu and every sub-menu below it, each as it pops up.
void ExpectLegibleMenus(QMenu& menu, const QString& strWhat)
{
    ExpectLegible(menu, strWhat);
    for (QAction* pAction : menu.actions()) {
        QMenu* pSubMenu = pAction->menu();
        if (!pSubMenu || !pAction->isVisible())
            continue;
        // A popup returns at once, unlike exec, so the sub-menu can be checked from here. It opens
        // at the right edge of its own entry, and the recursion does the same for the menus below
        // it.
        pSubMenu->popup(menu.mapToGlobal(menu.actionGeometry(pAction).topRight()));
        const bool bShown = QTest::qWaitForWindowExposed(pSubMenu);
        QVERIFY2(bShown, qPrintable(pAction->text()));
        ExpectLegibleMenus(*pSubMenu, strWhat + " > " + pAction->text());
        pSubMenu->hide();
    }
}

/// Checks the dialog on each of its tabs, or the menu with its sub-menus, and closes it.
CModalAnswer::Handler CheckAndClose(const QString& strWhat)
{
    return [strWhat](QWidget* pModal) {
        if (auto* pMenu = qobject_cast<QMenu*>(pModal))
            ExpectLegibleMenus(*pMenu, strWhat);
        else
            ExpectLegible(*pModal, strWhat);
        // Closing ends the modal loop, so the call that opened the window returns and the test can
        // go on.
        pModal->close();
    };
}

/// Checks a window on every page of its tab widgets, and leaves each on the page it showed.
void ExpectLegibleTabs(QWidget& window, const QString& strWhat)
{
    // This first pass covers the page on show in each tab widget, which is why the loop below
    // skips iShown. With three pages and the second on show, pages 0 and 2 are left for the loop.
    ExpectLegible(window, strWhat);
    for (QTabWidget* pTabs : window.findChildren<QTabWidget*>()) {
        const int iShown = pTabs->currentIndex();
        // A tab widget that lies on a hidden page of another is not visible and gets no turn.
        for (int iTab = 0; pTabs->isVisible() && iTab < pTabs->count(); ++iTab) {
            if (iTab == iShown)
                continue;
            pTabs->setCurrentIndex(iTab);
            ExpectLegible(window, strWhat + " > " + pTabs->tabText(iTab));
        }
        pTabs->setCurrentIndex(iShown);
    }
}

/// The play-window workbench on the demo site, told the skin that the test row names. Its cells
/// offer every action that the map's previews leave out.
class CSkinnedWorkbench
{
public:
    CSkinnedWorkbench() : m_app(Host::Options{{}, m_folder.path(), {}})
    {
        QFETCH(QString, skin);
        m_app.Session().Commands().Run("set skin=" + skin);
    }

    template <class Widget = QWidget>
    Widget* Find(const char* pName) const
    {
        return m_app.Page().findChild<Widget*>(pName);
    }
    QWidget& Window() const { return *m_app.Page().window(); }
    CStreamPlayWindow* Cell() const { return m_app.Page().Grid().Cells().at(0); }

    /// Opens the camera in the first cell.
    void Open(const QString& strCamera) const
    {
        // The cell is clicked before the camera is chosen, so that it is the one the tree's double
        // click acts on.
        QTest::mouseClick(Cell(), Qt::LeftButton);
        auto* pTree = Find<QTreeView>("m_pCameraTree");
        pTree->setCurrentIndex(FindRow(*pTree->model(), strCamera));
        emit pTree->doubleClicked(pTree->currentIndex());
    }
    bool Show(const QString& strCamera) const
    {
        Open(strCamera);
        return Video::WaitUntilMoving(*Cell());
    }
    bool PlayBack(const QString& strCamera) const
    {
        if (!Show(strCamera))
            return false;
        Pick("10min");
        // The switch to playback is awaited first. The live picture may still be moving at this
        // point, and would pass for the playback if only movement were checked.
        return QTest::qWaitFor([this] { return Cell()->IsPlaybackShown(); }, Video::Patience)
               && Video::WaitUntilMoving(*Cell());
    }
    /// Checks the cell's menu with its sub-menus.
    void CheckMenu(const QString& strWhat) const
    {
        const CModalAnswer menu(CheckAndClose(strWhat));
        // WasAsked is read right after the signal without waiting, so the menu has to open and
        // close while the signal is being handled.
        emit Cell()->customContextMenuRequested({});
        QVERIFY2(menu.WasAsked(), qPrintable(strWhat));
    }
    /// Picks the action from the cell's menu, and has the answers that follow deal with what
    /// opens.
    void Pick(const QString& strAction, const QList<CModalAnswer::Handler>& listThen = {}) const
    {
        // The menu's answer is made first, then those for what the action opens, in the order of
        // the list. They must all stand before the signal is emitted, as the menu blocks while it
        // is handled.
        const CModalAnswer pick(PickAction(strAction));
        // Held by pointer, so that an answer keeps its address while the vector grows, and alive
        // until the waits below are over.
        std::vector<std::unique_ptr<CModalAnswer>> vecThen;
        for (const CModalAnswer::Handler& handler : listThen)
            vecThen.push_back(std::make_unique<CModalAnswer>(handler));
        emit Cell()->customContextMenuRequested({});
        QVERIFY2(pick.WasAsked(), qPrintable(strAction));
        for (const auto& pThen : vecThen)
            QTRY_VERIFY2(pThen->WasAsked(), qPrintable(strAction));
    }

private:
    // Declared before m_app, which gets its path: members are made in this order and destroyed in
    // reverse, so the folder outlasts the application that uses it.
    QTemporaryDir m_folder;
    mutable Workbench::CApplication m_app;
};

using WorkbenchVisit = std::function<void(const CSkinnedWorkbench&)>;

/// What the operator opens in the workbench, each from a camera of its own.
const QMap<QString, WorkbenchVisit>& WorkbenchVisits()
{
    // The keys become the "what" column of playWindowFormsRead, and the test looks its visit up by
    // the same key. The lambdas capture nothing, so one map serves the bench of each row.
    static const QMap<QString, WorkbenchVisit> mapVisits = {
        {"PTZ panels",
         [](const CSkinnedWorkbench& bench) {
             QVERIFY(bench.Show("Main gate"));
             auto* pKinds = bench.Find<QComboBox>("m_pKindBox");
             for (int iKind = 0; iKind < pKinds->count(); ++iKind) {
                 pKinds->setCurrentIndex(iKind);
                 ExpectLegibleTabs(bench.Window(), pKinds->itemText(iKind));
             }
             bench.Find<QAbstractButton>("m_pBtnFloat")->click();
             QWidget* pFloating = nullptr;
             // The assignment sits in the condition, which QTRY_VERIFY repeats until it holds; the
             // pointer is then set for the check below.
             QTRY_VERIFY((pFloating = Shown("CPTZControlDialog")) != nullptr);
             ExpectLegibleTabs(*pFloating, "floating panel");
         }},
        {"preset and patrol point dialogs",
         [](const CSkinnedWorkbench& bench) {
             QVERIFY(bench.Show("Main gate"));
             QWidget* pPanel = bench.Find("m_pOrdinaryPanel");
             auto* pPresets = pPanel->findChild<QAbstractItemView*>("m_pTreeViewPreset");
             pPresets->setCurrentIndex(pPresets->model()->index(0, 0));
             const CModalAnswer preset(CheckAndClose("preset name"));
             pPanel->findChild<QAbstractButton*>("m_pBtnPresetEdit")->click();
             QVERIFY(preset.WasAsked());
             auto* pTabs = pPanel->findChild<QTabWidget*>("m_pTabWidget");
             for (int iTab = 0; iTab < pTabs->count(); ++iTab) {
                 if (pTabs->tabText(iTab) == "Patrol")
                     pTabs->setCurrentIndex(iTab);
             }
             auto* pPoints = pPanel->findChild<QAbstractItemView*>("m_pTreeViewPatrol");
             // The rows may arrive after the tab is shown, and the click needs the rectangle of an
             // existing one.
             QTRY_VERIFY(pPoints->model()->rowCount() > 0);
             const CModalAnswer point(CheckAndClose("patrol point"));
             // The last row's icon adds a point.
             QTest::mouseClick(pPoints->viewport(), Qt::LeftButton, {},
                               pPoints->visualRect(pPoints->model()->index(0, 0)).center());
             QVERIFY(point.WasAsked());
         }},
        {"live-view menu and its dialogs",
         [](const CSkinnedWorkbench& bench) {
             QVERIFY(bench.Show("Main gate"));
             bench.CheckMenu("live-view menu");
             bench.Pick("Custom Snapshot", {CheckAndClose("custom snapshot")});
             bench.Pick("Linkage Access Point", {CheckAndClose("linkage access point")});
             // The question is answered with OK instead of being closed, because the settings and
             // the form are expected to follow it.
             bench.Pick("Email Snapshot",
                        {[](QWidget* pQuestion) {
                             ExpectLegible(*pQuestion, "e-mail question");
                             ClickButton("OK")(pQuestion);
                         },
                         CheckAndClose("e-mail settings"), CheckAndClose("e-mail form")});
         }},
        {"playback menu and tags",
         [](const CSkinnedWorkbench& bench) {
             QVERIFY(bench.PlayBack("Loading docks"));
             bench.CheckMenu("playback menu");
             bench.Pick("Custom Add Tag", {CheckAndClose("custom tag")});
             bench.Pick("Quick Add Tag");
             bench.Pick("Edit Tag");
             QWidget* pEditor = nullptr;
             QTRY_VERIFY((pEditor = Shown("OvraPlayWindow::CPlaybackEditTag")) != nullptr);
             ExpectLegible(*pEditor, "tag editor");
         }},
        // Its PTZ panel is off, and the cell asks for the key.
        {"encrypted cloud camera",
         [](const CSkinnedWorkbench& bench) {
             // Open and not Show, as no moving picture can be awaited while the cell asks for its
             // key.
             bench.Open("Access lobby");
             QTRY_VERIFY(bench.Cell()->findChild<QWidget*>("m_pBtnOK")
                         && bench.Cell()->findChild<QWidget*>("m_pBtnOK")->isVisible());
             ExpectLegible(bench.Window(), "workbench");
         }},
    };
    return mapVisits;
}

} // namespace

class SkinLegibilityTest : public QObject
{
    Q_OBJECT

    static void SkinRows()
    {
        QTest::addColumn<QString>("skin");
        QTest::newRow("BlueSkin") << "BlueSkin";
        QTest::newRow("lower case") << "blueskin";
    }

    static void SkinRows(const QStringList& listWhat)
    {
        QTest::addColumn<QString>("skin");
        QTest::addColumn<QString>("what");
        for (const QString& strWhat : listWhat) {
            // Each entry gives two rows, so the four previews make eight and the five workbench
            // visits ten. The prefix keeps the row names apart.
            QTest::newRow(qPrintable("BlueSkin " + strWhat)) << "BlueSkin" << strWhat;
            QTest::newRow(qPrintable("lower case " + strWhat)) << "blueskin" << strWhat;
        }
    }

    struct HotspotPreview
    {
        // A site command, run before the hotspot is opened, that brings about the state to be
        // shown.
        const char* pPrepare;
        const char* pHotspot;
        const char* pWindowClass;
    };

    static const QMap<QString, HotspotPreview>& HotspotPreviews()
    {
        static const QMap<QString, HotspotPreview> mapPreviews = {
            {"door with card records",
             {"swipe 1 holder=Mia card=3", "Gate barrier", "Cartolane::CDoorProperty"}},
            {"region", {"raise region 1", "Perimeter", "Cartolane::CAlarmHostPreview"}},
            {"alarm-host zone", {"raise input 2", "Plant motion", "Cartolane::CEmapPreviewDlg"}},
            {"refusal notice", {"deny live-view", "Main gate", "Tesselkit::CInformationDlg"}},
        };
        return mapPreviews;
    }

private slots:
    void initTestCase() { Resources::ApplySkin(*qApp); }

    void windowAndPageReadInBothModes_data() { SkinRows(); }
    void windowAndPageReadInBothModes()
    {
        CSkinnedHost skinned;
        QWidget& window = skinned.Host().App().Window();
        CMapPageDriver page = skinned.Page();
        // The Site panel's activity list shows an alarm, and its command line the fault of a
        // command typed into it.
        skinned.Host().Run("raise camera 1");
        skinned.Host().Find<QLineEdit>("m_pCommandEdit")->setText("raise nothing 1");
        skinned.Host().Find<QAbstractButton>("m_pRunBtn")->click();
        // Confirms that the fault is on show; without it the check could pass over a label that
        // holds no error text.
        QVERIFY(skinned.Host().Find<QLabel>("m_pHintLabel")->property("error").toBool());
        ExpectLegible(window, "view mode");
        page.ToggleMode();
        QVERIFY(page.IsEditing());
        ExpectLegible(window, "edit mode");
    }

    void mapDialogAndItsFileChooserRead_data() { SkinRows(); }
    void mapDialogAndItsFileChooserRead()
    {
        CSkinnedHost skinned;
        CMapPageDriver page = skinned.Page();
        page.ToggleMode();
        page.Press("m_pBtnModifyMap", [](QWidget* pDialog) {
            ExpectLegible(*pDialog, "map dialog");
            // Opening the path box brings up a file chooser as a child of the map dialog, so it is
            // searched for there and turned down before the dialog itself is closed.
            pDialog->findChild<QComboBox*>("m_pComboPath")->showPopup();
            QFileDialog* pChooser = pDialog->findChild<QFileDialog*>();
            if (pChooser && QTest::qWaitForWindowExposed(pChooser)) {
                ExpectLegible(*pChooser, "file chooser");
                pChooser->reject();
            } else {
                QFAIL("the path box opened no file chooser");
            }
            pDialog->close();
        });
    }

    void elementDialogsRead_data() { SkinRows(); }
    void elementDialogsRead()
    {
        CSkinnedHost skinned;
        CMapPageDriver page = skinned.Page();
        page.ToggleMode();
        page.ClickItem("Main gate");
        page.Press("m_pBtnModify", CheckAndClose("modify hotspot"));
        page.Press("m_pBtnRemove", [](QWidget* pQuestion) {
            ExpectLegible(*pQuestion, "removal question");
            ClickButton("OK")(pQuestion);
        });
        QTRY_VERIFY(!page.Item("Main gate"));
        page.Press("m_pBtnAddCameraHotspot", CheckAndClose("add hotspot"));
    }

    void menusAndPreviewsRead_data() { SkinRows(); }
    void menusAndPreviewsRead()
    {
        CSkinnedHost skinned;
        CMapPageDriver page = skinned.Page();
        for (const QString strItem : {"Main gate", "Gate barrier", "Office"}) {
            CModalAnswer answer(CheckAndClose(strItem + " menu"));
            ContextMenuOn(page, strItem);
            QTRY_VERIFY2(answer.WasAsked(), qPrintable(strItem));
        }
        page.DoubleClickItem("Main gate");
        QDialog* pPreview = nullptr;
        QTRY_VERIFY((pPreview = skinned.Host().Find<QDialog>("CEMapPreviewDlg")) != nullptr
                    || (pPreview = qobject_cast<QDialog*>(QApplication::activeWindow())));
        QVERIFY(QTest::qWaitForWindowExposed(pPreview));
        ExpectLegible(*pPreview, "preview");

        QWidget* pCell = nullptr;
        // There may be several cells, and hidden ones; without a break, the last visible one is
        // kept.
        for (QWidget* pChild : pPreview->findChildren<QWidget*>()) {
            if (pChild->isVisible() && pChild->objectName().startsWith("m_pStreamPlayWindow"))
                pCell = pChild;
        }
        QVERIFY(pCell);
        CModalAnswer answer(CheckAndClose("play window menu"));
        QContextMenuEvent event(QContextMenuEvent::Mouse, pCell->rect().center(),
                                pCell->mapToGlobal(pCell->rect().center()));
        QApplication::sendEvent(pCell, &event);
        QTRY_VERIFY(answer.WasAsked());
    }

    void previewsAndNoticesRead_data() { SkinRows(HotspotPreviews().keys()); }
    void previewsAndNoticesRead()
    {
        QFETCH(QString, what);
        // On a const QMap the operator returns a copy, and the reference keeps that copy alive to
        // the end of the test. The key is sure to exist, as the rows were made from the same map.
        const HotspotPreview& preview = HotspotPreviews()[what];
        CSkinnedHost skinned;
        skinned.Host().Run(preview.pPrepare);
        skinned.Page().DoubleClickItem(preview.pHotspot);
        QWidget* pWindow = nullptr;
        QTRY_VERIFY((pWindow = Shown(preview.pWindowClass)) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(pWindow));
        ExpectLegibleTabs(*pWindow, what);
    }

    void playWindowFormsRead_data() { SkinRows(WorkbenchVisits().keys()); }
    void playWindowFormsRead()
    {
        QFETCH(QString, what);
        CSkinnedWorkbench bench;
        // An unknown key would give an empty function, whose call throws; the rows come from the
        // same map, so there is none.
        WorkbenchVisits()[what](bench);
    }

    void alarmHistoryReads_data() { SkinRows(); }
    void alarmHistoryReads()
    {
        CSkinnedHost skinned;
        skinned.Host().Run("raise camera 1");
        skinned.Host().Run("raise input 1");
        // Sent last, which makes it the latest alarm. The inner quotes keep the two words of the
        // name in one value.
        skinned.Host().Run("pulse camera 1 type=face-match person=\"Mia Brook\" sex=female "
                           "city=Town certificateNumber=12345 similarity=87");
        // An alarm may bring the history up by itself.
        if (!Shown("Cartolane::CEmapHistoryAlarm"))
            skinned.Page().Press("m_PBtnShowHistory");
        QWidget* pHistory = nullptr;
        QTRY_VERIFY((pHistory = Shown("Cartolane::CEmapHistoryAlarm")) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(pHistory));
        ExpectLegible(*pHistory, "alarm history");
        // The face alarm, the latest, is in the detail panel; it opens to the person's details.
        auto* pMore = pHistory->findChild<QAbstractButton*>("m_BtnShowOrHiden");
        QTRY_VERIFY(pMore->isVisible());
        pMore->click();
        ExpectLegible(*pHistory, "alarm history with a person's details");
    }
};

QTEST_MAIN(SkinLegibilityTest)
#include "SkinLegibilityTest.moc"
