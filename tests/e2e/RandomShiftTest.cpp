#include "Fundix/MessageLoopForNotify.h"
#include "e2e/HostFixture.h"
#include "e2e/StoredMaps.h"
#include "ovraclient/OperationLog.h"
#include "support/QtWarnings.h"
#include "support/RandomOperator.h"
#include "support/RandomSite.h"
#include "support/RunningVideo.h"

#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QtTest>

using namespace Test;
using ovraclient::LogType;

namespace {

constexpr int Steps = 20000;
/// Memory and database are compared after each.
constexpr int Rounds = 10;
/// How often each kind of thing must have happened for the run to count.
constexpr int LeastReached = 5;
/// Small, since painting takes most of the time.
constexpr QSize WindowSize(900, 600);
constexpr QSize PictureSize(560, 380);

QWidget* BlockingWidget()
{
    QWidget* pPopup = QApplication::activePopupWidget();
    return pPopup ? pPopup : QApplication::activeModalWidget();
}

/// The demo site under a random operator and random events. A step is a whole gesture or an event
/// of the site. A timer takes them, so they go on inside the event loops of dialogs and menus.
class CShift
{
public:
    CShift()
    {
        QImage picture(PictureSize, QImage::Format_RGB32);
        picture.fill(Qt::darkGray);
        picture.save(m_host.Path("plan.png"));
        for (const QString& strPlan : QueryFile("SELECT MapFilePath FROM Emap;"))
            picture.save(strPlan);
        ExecuteOnFile("UPDATE HotSpot SET XPos = XPos / 3, YPos = YPos / 3;");
        ExecuteOnFile("UPDATE HotZone SET XPos = XPos / 3, YPos = YPos / 3;");
        m_host.Restart();
        m_host.Find<QDockWidget>()->hide();
        m_host.App().Window().resize(WindowSize);
    }

    /// Ends with no dialog or menu open, and with all notices delivered.
    void Run(int iSteps)
    {
        m_iStepsLeft = iSteps;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            // A timer that is started anew also fires while this call has not returned.
            timer.start();
            if (!Advance()) {
                timer.stop();
                loop.quit();
            }
        });
        timer.start();
        loop.exec();

        m_host.App().Session().Commands().WaitUntilIdle();
        Fundix::CMessageLoopForNotify::Instance()->Flush();
        QCoreApplication::processEvents();
    }

    CMapPageDriver Page() { return CMapPageDriver(m_host.App().GetPageWidget()); }
    CHostFixture& Host() { return m_host; }

    int m_iDeletions = 0;
    int m_iAlarmsShown = 0;
    int m_iStreamsDropped = 0;
    int m_iStepsWithVideo = 0;
    int m_iEventsUnderDialogs = 0;

private:
    bool Advance()
    {
        // The site does not wait for the end of a gesture.
        if (m_iStepsLeft > 0 && m_random.OneIn(m_input.IsEmpty() ? 5 : 40)) {
            --m_iStepsLeft;
            for (const QString& strCommand : m_site.NextEvent())
                Command(strCommand);
        } else if (!m_input.IsEmpty()) {
            m_input.SendNext();
        } else if (m_iStepsLeft > 0) {
            --m_iStepsLeft;
            m_iStepsWithVideo += Video::FindSurface(m_host.App().Window()) != nullptr;
            m_operator.Act(m_host.App().GetPageWidget());
        } else if (QWidget* pBlocking = BlockingWidget()) {
            pBlocking->close();
        } else {
            return false;
        }
        return true;
    }

    void Command(const QString& strCommand)
    {
        const int iBlinking = CountBlinking();
        try {
            m_host.Run(strCommand);
        } catch (const Host::CInputError&) {
            return;
        }
        m_iDeletions += strCommand.startsWith("delete");
        m_iAlarmsShown += !strCommand.startsWith("locate") && CountBlinking() > iBlinking;
        m_iStreamsDropped +=
            strCommand.startsWith("drop") && Video::FindSurface(m_host.App().Window());
        m_iEventsUnderDialogs += BlockingWidget() != nullptr;
    }

    /// Outside the edit mode an item has no other use for a timer.
    int CountBlinking()
    {
        int iCount = 0;
        for (QGraphicsItem* pItem : Page().VisibleItems()) {
            iCount += !QAbstractEventDispatcher::instance()
                           ->registeredTimers(pItem->toGraphicsObject())
                           .isEmpty();
        }
        return Page().IsEditing() ? 0 : iCount;
    }

    CRandom m_random;
    CHostFixture m_host{""};
    CInputQueue m_input;
    CRandomOperator m_operator{m_random, m_input, m_host.Path("plan.png")};
    CRandomSite m_site{m_random};
    int m_iStepsLeft = 0;
};

void CompareMemoryWithDatabase(CShift& shift)
{
    const CMapPageDriver page = shift.Page();
    QTRY_COMPARE(StoredMaps::InTree(page),
                 StoredMaps::InDatabase(shift.Host().App().Session().Site().Groups()));
    QCOMPARE(StoredMaps::Orphans(), QStringList());

    auto* pTree = page.Child<QTreeView>("m_pGroupsTree");
    const int iGroups = pTree->model()->rowCount();
    // Leaving a map stores its moves, so the first map is looked at when it comes round again.
    for (int i = 0; iGroups > 1 && i <= iGroups; ++i) {
        const QModelIndex miGroup = pTree->model()->index(i % iGroups, 0);
        pTree->scrollTo(miGroup);
        QTest::mouseClick(pTree->viewport(), Qt::LeftButton, {},
                          pTree->visualRect(miGroup).center());
        const QStringList listDifferences =
            StoredMaps::CanvasDifferences(page, miGroup.data(Strativa::AreaIDRole).toInt());
        QVERIFY2(i == 0 || listDifferences.isEmpty(), qPrintable(listDifferences.join("; ")));
    }
}

} // namespace

/// It shows most under the sanitizers. The seed fixes the choices, but not the pace of the threads,
/// so a fault may take a few runs to come again.
class RandomShiftTest : public QObject
{
    Q_OBJECT

private slots:
    void randomStepsLoseNothing()
    {
        const CQtWarnings warnings(false);
        CShift shift;
        for (int i = 0; i < Rounds && !QTest::currentTestFailed(); ++i) {
            shift.Run(Steps / Rounds);
            qInfo("%d steps", (i + 1) * Steps / Rounds);
            CompareMemoryWithDatabase(shift);
        }
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(QueryFile("PRAGMA integrity_check;"), QStringList("ok"));
        shift.Host().Run("recreate-ui");
        QCOMPARE(Video::Running(), "");
        CompareMemoryWithDatabase(shift);
        QCOMPARE(warnings.Texts(), QStringList());

        const QList<int> listLog = Journal::LogTypes();
        const QStringList listEngine = Journal::EngineCommands();
        const std::pair<const char*, int> reached[] = {
            {"maps added", listLog.count(LogType::MapAdded)},
            {"hotspots added", listLog.count(LogType::HotspotAdded)},
            {"hotspots modified", listLog.count(LogType::HotspotModified)},
            {"hotspots deleted", listLog.count(LogType::HotspotDeleted)},
            {"hot zones added", listLog.count(LogType::HotZoneAdded)},
            {"alarms shown", shift.m_iAlarmsShown},
            {"resources deleted", shift.m_iDeletions},
            {"events under a dialog or a menu", shift.m_iEventsUnderDialogs},
            {"live views", listEngine.count("start-preview")},
            {"searches", listEngine.count("search-records")},
            {"playbacks", listEngine.count("start-playback")},
            {"recordings", listEngine.count("start-record")},
            {"device commands", Journal::DeviceCommands().size()},
            {"drops with video on show", shift.m_iStreamsDropped},
            {"gestures with video on show", shift.m_iStepsWithVideo},
        };
        for (const auto& [pWhat, iCount] : reached)
            qInfo("%s: %d", pWhat, iCount);
        for (const auto& [pWhat, iCount] : reached)
            QVERIFY2(iCount >= LeastReached, pWhat);
    }
};

QTEST_MAIN(RandomShiftTest)
#include "RandomShiftTest.moc"
