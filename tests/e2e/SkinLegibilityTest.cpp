#include "e2e/HostFixture.h"
#include "resources/Resources.h"
#include "support/Legibility.h"
#include "support/MapPageDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFileDialog>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QMenu>
#include <QtTest>

using namespace Test;

namespace {

/// Fails the test, naming every text of the widget that an operator cannot read.
void ExpectLegible(QWidget& window, const QString& strWhat)
{
    const QStringList listFound = IllegibleWidgets(window);
    QVERIFY2(listFound.isEmpty(), qPrintable(strWhat + ":\n" + listFound.join('\n')));
}

/// The demo site, its page made under the skin that the test row names.
class CSkinnedHost
{
public:
    CSkinnedHost() : m_host("")
    {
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

void ContextMenuOn(const CMapPageDriver& page, const QString& strItem)
{
    const QGraphicsItem* pItem = page.Item(strItem);
    QVERIFY2(pItem, qPrintable(strItem));
    auto* pView = page.Child<QGraphicsView>("m_pViewMap");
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
        if (pWidget->isVisible() && pWidget->inherits(pClass))
            return pWidget;
    }
    return nullptr;
}

CModalAnswer::Handler CheckAndClose(const QString& strWhat)
{
    return [strWhat](QWidget* pModal) {
        ExpectLegible(*pModal, strWhat);
        pModal->close();
    };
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

private slots:
    void initTestCase() { Resources::ApplySkin(*qApp); }

    void windowAndPageReadInBothModes_data() { SkinRows(); }
    void windowAndPageReadInBothModes()
    {
        CSkinnedHost skinned;
        QWidget& window = skinned.Host().App().Window();
        CMapPageDriver page = skinned.Page();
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

    void alarmHistoryReads_data() { SkinRows(); }
    void alarmHistoryReads()
    {
        CSkinnedHost skinned;
        skinned.Host().Run("raise camera 1");
        skinned.Host().Run("raise input 1");
        // An alarm may bring the history up by itself.
        if (!Shown("Cartolane::CEmapHistoryAlarm"))
            skinned.Page().Press("m_PBtnShowHistory");
        QWidget* pHistory = nullptr;
        QTRY_VERIFY((pHistory = Shown("Cartolane::CEmapHistoryAlarm")) != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(pHistory));
        ExpectLegible(*pHistory, "alarm history");
    }
};

QTEST_MAIN(SkinLegibilityTest)
#include "SkinLegibilityTest.moc"
