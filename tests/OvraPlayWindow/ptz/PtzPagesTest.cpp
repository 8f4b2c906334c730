/*
 * Works the preset, patrol and pattern pages of the panel through their widgets and checks three
 * things: what the page shows, what the panel tells the user, and which commands reach the device.
 * Routes and presets that a test needs beforehand are stored through a device stream of its own,
 * past the panel. The steps of a test build on each other, because the chosen row, the running
 * patrol and a refusal set by "refuse" last until something changes them. Reading the sent
 * commands empties the journal, so each check covers what happened since the one before.
 */
#include "PtzPanelFixture.h"
#include "Tesselkit/TableWidget.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolTip>

using namespace Test;
using Tesselkit::CTableWidget;
namespace PtzCode = Sarnic::PtzCode;

namespace {

// The name is captured by value, since the handler runs after this function has returned. Return
// goes to the dialog and not to the edit. The dialog may stay open after that, so a handler can
// apply this several times to one dialog.
CModalAnswer::Handler EnterName(const QString& strName)
{
    return [strName](QWidget* pDialog) {
        pDialog->findChild<QLineEdit*>("m_pEditName")->setText(strName);
        QTest::keyClick(pDialog, Qt::Key_Return);
    };
}

// In a combo box that is not editable, setCurrentText leaves the choice as it was when no item has
// that text, so the preset must be one that the dialog offers.
CModalAnswer::Handler EnterPoint(const QString& strPreset, int iDwell)
{
    return [=](QWidget* pDialog) {
        pDialog->findChild<QComboBox*>("m_pComboPreset")->setCurrentText(strPreset);
        pDialog->findChild<QSpinBox*>("m_pEditTime")->setValue(iDwell);
        ClickButton("OK")(pDialog);
    };
}

} // namespace

class PtzPagesTest : public QObject, CPtzPanelFixture
{
    Q_OBJECT

    Livora::CPTZCtrlStream m_device;

    // An empty pOther stands for the main panel.
    CTableWidget* Presets(const Panel& pOther = {})
    {
        return Find<CTableWidget>("m_pTreeViewPreset", pOther);
    }

    CTableWidget* Points() { return Find<CTableWidget>("m_pTreeViewPatrol"); }

    // Presets count from 1 and rows from 0, so preset 3 is row 2. The row stays the current one,
    // and later clicks on the run or remove button act on it.
    void NamePreset(int iPreset, const QString& strName)
    {
        Presets()->SetCurrentRow(iPreset - 1);
        ClickAndAnswer("m_pBtnPresetEdit", EnterName(strName));
    }

    /// Puts presets at points of a route, each with its point's number as dwell time, and shows
    /// the patrol page.
    void ShowRoute(const std::map<int, int>& mapPresets, int iRoute = 1)
    {
        // {{2, 7}, {5, 256}} gives point 2 preset 7 with 2 s and point 5 preset 256 with 5 s. The
        // speed 9 is there to be recognised when an edited point is written back.
        for (const auto& [iPoint, iPreset] : mapPresets) {
            m_device.Cruise(PtzCode::SetPointPreset, iRoute, iPoint, iPreset);
            m_device.Cruise(PtzCode::SetPointDwell, iRoute, iPoint, iPoint);
            m_device.Cruise(PtzCode::SetPointSpeed, iRoute, iPoint, 9);
        }
        // The points are stored before the page comes up, and the journal is cleared last, so that
        // neither the commands above nor those of showing the page count as the test's own. An
        // empty map only shows the page.
        Find<QTabWidget>("m_pTabWidget")->setCurrentWidget(Find<QWidget>("m_pTabCruise"));
        Journal::Clear();
    }

    /// "point:preset/dwell" for each point that the device has.
    QString StoredRoute(int iRoute = 1)
    {
        SARNIC_PATROL_ROUTE route{};
        m_device.GetCruise(route, iRoute, 1);
        QStringList listPoints;
        for (int i = 0; i < SARNIC_PATROL_ROUTE::MaxPoints; ++i) {
            // Preset 256 is marked by a flag of its own instead of by uPresetNo. A point whose
            // preset comes out as 0 is not in use and is left out, which leaves gaps in the
            // numbers, such as "2:7/2 5:256/5".
            const SARNIC_PATROL_POINT& point = route.struPoints[i];
            if (const int iPreset = point.byPreset256 ? 256 : point.uPresetNo)
                listPoints << QString("%1:%2/%3").arg(i + 1).arg(iPreset).arg(point.uDwell);
        }
        return listPoints.join(' ');
    }

    // Leaves out the last row, which holds no point but the icon for adding one. The first column
    // counts the rows, so device points 2 and 5 appear as 1 and 2.
    QString ShownRoute()
    {
        QStringList listRows;
        for (int iRow = 0; iRow < Points()->GetRowCount() - 1; ++iRow)
            listRows << Points()->GetText(iRow, 1) + ' ' + Points()->GetText(iRow, 2) + ' '
                            + Points()->GetText(iRow, 3);
        return listRows.join(", ");
    }

    // On the last row the icon adds a point, on the others it removes theirs. The row is scrolled
    // into view first, as the click would otherwise miss the visible part. It goes to the
    // viewport, where an item view takes its mouse events.
    void ClickPointIcon(int iRow)
    {
        Points()->scrollTo(Points()->GetIndex(iRow));
        QTest::mouseClick(Points()->viewport(), Qt::LeftButton, {},
                          Points()->visualRect(Points()->GetIndex(iRow)).center());
    }

    void AddPoint(const CModalAnswer::Handler& handler)
    {
        const CModalAnswer answer(handler);
        ClickPointIcon(Points()->GetRowCount() - 1);
        QVERIFY(answer.WasAsked());
    }

private slots:
    // The order matters: Camera() looks into the site that SetUp creates, and the stream must
    // belong to the site of this test and not of the one before.
    void init()
    {
        SetUp();
        m_device.SetStream(Camera());
    }

    void cleanup() { TearDown(); }

    // If the device keeps names, one command stores view and name together. If not, the device
    // gets only the bare store command, and the name has to reach the other panels through the
    // client.
    void presetBringsItsViewBack_data()
    {
        QTest::addColumn<QString>("strAbility");
        QTest::addColumn<QString>("strStore");
        QTest::newRow("names on the device") << "<Preset names='true'/>"
                                             << "preset-name 3 Ramp";
        QTest::newRow("names in the client") << "<Preset/>"
                                             << "preset 8 3";
    }

    void presetBringsItsViewBack()
    {
        QFETCH(QString, strAbility);
        QFETCH(QString, strStore);
        Describe(strAbility);
        const Panel pSecond = MakePanel();
        Request(Type::Right);
        QTRY_VERIFY(PoseIn(0).dPan > 0.5);
        Request(Type::Right, true);
        // Read after the stop, so it is the view that naming the preset stores.
        const double dPan = PoseIn(0).dPan;
        Journal::Clear();

        NamePreset(3, " Ramp ");
        QCOMPARE(Sent(), strStore);
        QCOMPARE(Presets(pSecond)->GetText(2, 1), "Ramp");
        QCOMPARE(Presets(MakePanel())->GetText(2, 1), "Ramp");

        // Leads the camera away from the stored view. Waiting for a negative pan makes sure that
        // the run button really has a way to go.
        QVERIFY(Request(Type::GotoPreset, false, 1) && Request(Type::Left));
        QTRY_VERIFY(PoseIn(0).dPan < 0);
        Click("m_pBtnPresetRun");
        // Looks a minute ahead instead of waiting for the camera to arrive.
        QVERIFY(std::abs(PoseIn(60).dPan - dPan) < 0.01);

        // The refused removal must keep the name, as the message of the failure still quotes it.
        // After the obeyed one, the other panel falls back to the default name.
        Run("refuse 1 code=9");
        ClickAndAnswer("m_pBtnPresetRemove", ClickButton("OK"));
        QVERIFY(Told().contains("Delete preset failed: Ramp"));
        Run("obey 1");
        ClickAndAnswer("m_pBtnPresetRemove", ClickButton("OK"));
        QVERIFY(Told().contains("Delete preset success."));
        QCOMPARE(Presets(pSecond)->GetText(2, 1), "Preset 3");
    }

    void badNamesLeaveTheDialogOpen()
    {
        // With 300 presets the default name "Preset 300" is taken by the last row, while "Preset
        // 1" is the edited row's own name and therefore accepted.
        Describe("<Preset max='300' names='true'/>");
        Presets()->SetCurrentRow(0);
        ClickAndAnswer("m_pBtnPresetEdit", [](QWidget* pDialog) {
            for (const auto& [pName, pTip] : {std::pair{" ", "Name cannot be empty."},
                                              {"Preset 300", "This preset name already exist."}}) {
                EnterName(pName)(pDialog);
                QVERIFY(pDialog->isVisible() && QToolTip::text().contains(pTip));
            }
            EnterName("Preset 1")(pDialog);
        });
        QCOMPARE(Sent(), "preset-name 1 Preset 1");
    }

    // The limit is 32 bytes, not characters. The "é" takes two bytes in UTF-8, so 31 letters and
    // it make 33, and it is dropped whole instead of being split.
    void longNamesAreCutBetweenCharacters()
    {
        Describe("<Preset names='true'/>");
        NamePreset(1, QString(40, 'x'));
        NamePreset(2, QString(31, 'y') + "é");
        QCOMPARE(Presets()->GetText(0, 1), QString(32, 'x'));
        QCOMPARE(Presets()->GetText(1, 1), QString(31, 'y'));
    }

    void presetTableFollowsTheCamera()
    {
        NamePreset(1, "Ramp");
        // No "obey" follows, so the refusal lasts for the rest of the test. The row counts are
        // expected regardless.
        Run("refuse 1 request=preset-name");
        m_pPanel->SetPtzCamera(Camera(Lobby));
        QCOMPARE(Presets()->GetText(0, 1), "Preset 1");

        // The table follows the stated maximum, down to no rows at all, but ends at 300 when the
        // device claims 5000.
        for (const auto& [iMax, iRows] : {std::pair{128, 128}, {0, 0}, {5000, 300}}) {
            Describe(QString("<Preset max='%1' names='true'/>").arg(iMax));
            QCOMPARE(Presets()->GetRowCount(), iRows);
        }
        m_pPanel->SetPtzCamera(nullptr);
        QCOMPARE(Presets()->GetRowCount(), 255);
        QCOMPARE(Presets()->GetText(0, 0) + Presets()->GetText(0, 1), "01Preset 1");
    }

    // Changes the camera while a dialog is open and then confirms it. The answer was meant for the
    // former camera, so no command may go to either of them.
    void answersForTheFormerCameraAreDropped()
    {
        const auto rebindAndConfirm = [this](ID idCamera) {
            return [=](QWidget* pDialog) {
                m_pPanel->SetPtzCamera(Camera(idCamera));
                // The change of camera may already have closed the dialog, and then there is
                // nothing left to confirm.
                if (pDialog->isVisible())
                    ClickButton("OK")(pDialog);
            };
        };
        Presets()->SetCurrentRow(0);
        ClickAndAnswer("m_pBtnPresetRemove", rebindAndConfirm(Lobby));
        Presets()->SetCurrentRow(0);
        ClickAndAnswer("m_pBtnPresetEdit", rebindAndConfirm(Gate));
        QCOMPARE(Sent(), "");
        ShowRoute({});
        AddPoint(rebindAndConfirm(Lobby));
        QCOMPARE(Sent(), "");
    }

    void cloudCameraChoosesThePresetNumber()
    {
        QVERIFY(Find("m_pBtnPresetAdd")->isHidden());
        m_pPanel->SetPtzCamera(Camera(CloudCamera), "session");
        QCOMPARE(Presets()->GetRowCount(), 300);
        ClickAndAnswer("m_pBtnPresetAdd", EnterName("Porch"));
        QCOMPARE(Told(), "Index1 Add success.");
        // The panel sends number 0 and leaves the choice to the camera, whose answer 1 appears in
        // the message and decides the row that gets the name.
        QCOMPARE(Sent(), "preset 8 0");
        // The cut to 32 bytes does not apply here: all 40 letters stay.
        NamePreset(2, QString(40, 'x'));
        QCOMPARE(Presets()->GetText(0, 1) + Presets()->GetText(1, 1), "Porch" + QString(40, 'x'));

        ShowRoute({});
        ClickPointIcon(0);
        QCOMPARE(Told() + Sent(), "Device is not support.");
    }

    void fishEyePanelWorksOnTheStoredPresets()
    {
        for (const int iPreset : {2, 5, 9})
            m_device.Preset(PtzCode::StorePreset, iPreset);
        m_pPanel = MakePanel(true, true);
        // The spies belong to the panel made just above, so they have to come after the exchange.
        QSignalSpy call(m_pPanel.get(), &CPTZControlWnd::SignalCallPreset);
        QSignalSpy set(m_pPanel.get(), &CPTZControlWnd::SignalSetPreset);
        ClickAndAnswer("m_pBtnPresetRemove", ClickButton("OK"));
        Presets()->SetCurrentRow(1);
        Click("m_pBtnPresetRun");
        // Only 2, 5 and 9 are listed. After one removal row 1 is preset 9, and the signal counts
        // from 0, hence 8. The set signal below carries 0 and not the number of the chosen row.
        QCOMPARE(call.value(0), QVariantList{8});
        ClickAndAnswer("m_pBtnPresetEdit", ClickButton("OK"));
        QCOMPARE(set.value(0), QVariantList{0});

        ShowRoute({{1, 5}, {2, 9}});
        AddPoint(EnterPoint("Preset 5", 7));
        // Three points are stored by now: 5, 9 and the added 5. Without the first, the others move
        // up and keep their dwell times 2 and 7.
        ClickPointIcon(0);
        QCOMPARE(StoredRoute(), "1:9/2 2:5/7");
        QCOMPARE(ShownRoute(), "1 Preset 9 2s, 2 Preset 5 7s");
    }

    void pointsAreEditedWhereTheDeviceHasThem()
    {
        // The lowest route is 3, so the page starts with it and no choice in the combo box is
        // needed.
        Describe("<Patrol points='6'><Route min='3' max='8'/><Speed default='12'/></Patrol>");
        ShowRoute({{2, 7}, {5, 256}}, 3);
        QCOMPARE(ShownRoute(), "1 Preset 7 2s, 2 Preset 256 5s");

        // A new point goes behind the last used one, so 6 follows 5 although 1, 3 and 4 are free.
        // Codes 30, 31 and 32 carry preset, dwell and speed, here with the described default speed
        // 12.
        AddPoint(EnterPoint("Preset 4", 8));
        QCOMPARE(Sent(), "patrol 41 3 6 4, patrol 30 3 6 4, patrol 31 3 6 8, patrol 32 3 6 12, "
                         "patrol 42 3 6 4");
        // Row 3 is the adding row below three points. Point 6 is the last of the six allowed, so
        // the free numbers before it do not help.
        ClickPointIcon(3);
        QCOMPARE(Told() + Sent(), "The total patrol path number has already achieved maximum.");

        Points()->SetCurrentRow(0);
        ClickAndAnswer("m_pBtnPatrolEdit", EnterPoint("Preset 1", 3));
        // Editing row 0 writes to device point 2 and keeps its stored speed 9.
        QCOMPARE(Sent(), "patrol 30 3 2 1, patrol 31 3 2 3, patrol 32 3 2 9");

        ClickPointIcon(0);
        // Points 5 and 6 move up to the place of the removed point 2, not to the start of the
        // route.
        QCOMPARE(StoredRoute(3), "2:256/5 3:4/8");
        QCOMPARE(ShownRoute(), "1 Preset 256 5s, 2 Preset 4 8s");
    }

    // If clearing is refused, the route stays as it was. If the dwell time is refused, the points
    // are already cleared and two are written again, so their dwell times are 0 and not the former
    // ones.
    void refusedRemoval_data()
    {
        QTest::addColumn<int>("iCode");
        QTest::addColumn<QString>("strStored");
        QTest::addColumn<int>("iTries");
        QTest::newRow("clear") << 33 << "1:1/1 2:2/2 3:3/3" << 0;
        QTest::newRow("dwell") << 31 << "1:2/0 2:3/0" << 2;
    }

    void refusedRemoval()
    {
        QFETCH(int, iCode);
        QFETCH(QString, strStored);
        QFETCH(int, iTries);
        ShowRoute({{1, 1}, {2, 2}, {3, 3}});
        Run(QString("refuse 1 code=%1").arg(iCode));
        ClickPointIcon(0);
        QVERIFY(Told().contains("controls PTZ failed."));
        QCOMPARE(Sent().count("patrol 41"), iTries);
        QCOMPARE(StoredRoute(), strStored);
        // The table has to show what the device holds after the failure, not what was asked for.
        // Each stored point has one colon, and the adding row is not counted.
        QCOMPARE(Points()->GetRowCount() - 1, strStored.count(':'));
        QCOMPARE(Points()->GetText(0, 3), iTries ? "0s" : "1s");
    }

    void pointDialogLeavesOutReservedPresets()
    {
        const auto offered = [this](const QString& strAbility) {
            Describe(strAbility + "<Patrol points='9999'/>");
            ShowRoute({});
            int iCount = 0;
            AddPoint([&](QWidget* pDialog) {
                iCount = pDialog->findChild<QComboBox*>("m_pComboPreset")->count();
                pDialog->close();
            });
            return iCount;
        };
        // Without a list of its own, 21 presets are left out by default and 79 remain. A described
        // list replaces that default: only 1 and 2 are missing, which leaves 98.
        QCOMPARE(offered("<Preset max='100'/>"), 100 - 12 - 9);
        QCOMPARE(offered("<Preset max='100'><Reserved opt='1,2'/></Preset>"), 98);
        QCOMPARE(Sent(), "");
    }

    void patrolRunsUntilTheDeviceStopsIt()
    {
        Find<QComboBox>("m_pComboPatrol")->setCurrentIndex(1);
        Click("m_pBtnPatrolRun");
        // The refused stop must leave the patrol marked as running. The next movement then stops
        // it first, which is the second "patrol 38" before "ptz 21".
        Run("refuse 1 code=38");
        Click("m_pBtnPatrolStop");
        QVERIFY(Find("m_pBtnPatrolStop")->isEnabled() && !Find("m_pBtnPatrolRun")->isEnabled());
        Run("obey 1");
        Request(Type::Up);
        QCOMPARE(Sent(), "patrol 37 2 0 0, patrol 38 2 0 0, patrol 38 2 0 0, ptz 21 start 4");
        QVERIFY(Find("m_pBtnPatrolRun")->isEnabled());
    }

    void patternsAreRecordedRunAndCleared()
    {
        const Panel pSecond = MakePanel();
        Find<QComboBox>("combPatternID")->setCurrentText("3");
        Click("m_pBtnPatternStart");
        QCOMPARE(Sent(), "pattern 34 3");
        // While a pattern is being recorded, running and clearing are locked, on the second panel
        // too. A request that bypasses the buttons is turned down with a single message.
        QVERIFY(!Find("m_pBtnPatternRun")->isEnabled() && !Find("btnClearAllPattern")->isEnabled());
        QVERIFY(!Find("m_pBtnPatternRun", pSecond)->isEnabled());
        QVERIFY(!Request(Type::RunPattern));
        QCOMPARE(Told().count("Please stop recording pattern!"), 1);
        QCOMPARE(Sent(), "");

        Click("m_pBtnPatternEnd");
        Click("m_pBtnPatternRun");
        QVERIFY(!Find("m_pBtnPatternStart")->isEnabled());
        Click("m_pBtnPatternStop");
        // The stop carries 1 although pattern 3 is chosen, and so does clearing all patterns
        // further down.
        QCOMPARE(Sent(), "pattern 35 3, pattern 35 3, pattern 36 3, pattern 44 1");

        QVERIFY(Request(Type::RunChosenPattern));
        // A cancelled question sends nothing, and the pattern keeps running.
        ClickAndAnswer("btnClearCurrentPattern", ClickButton("Cancel"));
        QVERIFY(Find("m_pBtnPatternStop")->isEnabled());
        ClickAndAnswer("btnClearCurrentPattern", ClickButton("OK"));
        ClickAndAnswer("btnClearAllPattern", ClickButton("OK"));
        QCOMPARE(Sent(), "pattern 36 3, pattern 45 3, pattern 46 1");
        QVERIFY(!Find("m_pBtnPatternStop")->isEnabled());

        // "Delete" brings no button for clearing the current pattern, "deleteAll" does bring the
        // one for all. With no number described, a single pattern is offered.
        Describe("<Pattern opt='Delete,deleteAll'/>");
        QCOMPARE(Find<QComboBox>("combPatternID")->count(), 1);
        QVERIFY(Find("btnClearCurrentPattern")->isHidden());
        QVERIFY(!Find("btnClearAllPattern")->isHidden());
    }
};

QTEST_MAIN(PtzPagesTest)
#include "PtzPagesTest.moc"
