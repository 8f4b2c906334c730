/*
 * Opens the toolkit's dialogs, answers them with clicks, keys or mouse events and checks their
 * result, signals, journal record or printed page. The data directory is pointed at a temporary
 * folder before the first test runs, and that folder also takes the test's own picture and page.
 * Since asking a question blocks until it is answered, the answer is queued on a timer beforehand
 * and comes from within the box's own event loop.
 */
#include "Fundix/FileUtil.h"
#include "Fundix/Journal.h"
#include "Tesselkit/InformationDlg.h"
#include "Tesselkit/PathComboBox.h"
#include "Tesselkit/PrintCaptureDialog.h"
#include "Tesselkit/TagEditDialog.h"
#include "Tesselkit/TitleBar.h"
#include "Tesselkit/WarningDlg.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <thread>

using namespace Tesselkit;

using Answer = std::function<void(CWarningDlg*)>;
Q_DECLARE_METATYPE(Answer)

namespace {

// Trimming first drops the newline at the end of the file, which would otherwise make the last
// line empty. With a single line, lastIndexOf gives -1 and the text is taken from 0. A missing
// file or broken JSON gives an empty object.
QJsonObject LastJournalRecord()
{
    QFile file(Fundix::Journal::GetPath());
    const QByteArray text =
        file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    return QJsonDocument::fromJson(text.mid(text.lastIndexOf('\n') + 1)).object();
}

// Counts close events, which tells a dialog that was closed from one that was merely hidden.
class CClosingDialog : public CBaseDialog
{
public:
    int m_iCloseEvents = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++m_iCloseEvents;
        CBaseDialog::closeEvent(event);
    }
};

} // namespace

class CToolkitDialogsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

private slots:
    void initTestCase() { Fundix::FileUtil::SetDataDir(m_folder.path().toStdString()); }

    void CloseButtonAndEscapeRunTheCloseHandler()
    {
        CClosingDialog dialog;
        dialog.show();
        dialog.GetCloseBtn()->click();
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.m_iCloseEvents, 2);
        QVERIFY(!dialog.isVisible());
    }

    void TitleBarMovesAndMaximises()
    {
        CBaseDialog dialog;
        dialog.SetTitleDoubleClickEnable(true);
        dialog.ShowNormal({354, 320});
        QVERIFY(!dialog.isVisible());
        dialog.move(50, 50);
        dialog.show();
        auto* bar = dialog.findChild<CTitleBar*>();
        QSignalSpy changed(&dialog, &CBaseDialog::SignalWndSizeStatusChanged);

        QTest::mousePress(bar, Qt::LeftButton, {}, {10, 10});
        // Pressed at (10, 10) and dragged to (40, 30), the window shifts by (30, 20), from (50,
        // 50) to (80, 70). The event is built by hand to carry the held left button.
        QMouseEvent drag(QEvent::MouseMove, QPoint(40, 30), bar->mapToGlobal({40, 30}),
                         Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(bar, &drag);
        const QRect normal(80, 70, 354, 320);
        QCOMPARE(dialog.geometry(), normal);

        QTest::mouseDClick(bar, Qt::LeftButton);
        QVERIFY(dialog.IsMaximize());
        QCOMPARE(dialog.geometry(), dialog.screen()->availableGeometry());
        QTest::mouseDClick(bar, Qt::LeftButton);
        QCOMPARE(dialog.geometry(), normal);
        QCOMPARE(changed.size(), 2);
    }

    void OnlyOkConfirms_data()
    {
        QTest::addColumn<Answer>("answer");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << Answer([](auto* box) { box->GetConfirmBtn()->click(); }) << 1;
        QTest::newRow("Cancel") << Answer([](auto* box) { box->GetCancelBtn()->click(); }) << 0;
        QTest::newRow("Escape") << Answer([](auto* box) { QTest::keyClick(box, Qt::Key_Escape); })
                                << 0;
        // The box is a child of the deleted widget and goes with it while its call is still
        // running, which has to count as not confirmed.
        QTest::newRow("parent deleted") << Answer([](auto* box) { delete box->parent(); }) << 0;
    }

    void OnlyOkConfirms()
    {
        QFETCH(Answer, answer);
        // Turns null when an answer deletes the parent, so that the delete below does nothing
        // instead of running twice.
        const QPointer<QWidget> parent = new QWidget;
        QTimer::singleShot(0, this, [&] { answer(parent->findChild<CWarningDlg*>()); });
        QTEST(CWarningDlg::CheckMessageInfo("Warning", "Delete?", parent), "result");
        delete parent;
        QFETCH(int, result);
        QJsonObject record = LastJournalRecord();
        record.remove("time");
        QCOMPARE(record, (QJsonObject{{"kind", Fundix::Journal::Kind::Client},
                                      {"command", "ask"},
                                      {"question", "Delete?"},
                                      {"confirmed", result == CWarningDlg::Confirmed}}));
    }

    void NoticeListsMessagesWithoutSpinningTheLoop()
    {
        // This timer is due at once, so it fires as soon as anything runs the event loop. Still
        // false after the call, it shows that the call did not.
        bool spun = false;
        QTimer::singleShot(0, this, [&] { spun = true; });
        CInformationDlg::ShowInformationAtScreenRightBottom("first");
        QVERIFY(!spun);
        std::thread([] { CInformationDlg::ShowInformationAtScreenRightBottom("second"); }).join();

        const CInformationDlg* notice = CInformationDlg::Instance();
        QTRY_COMPARE(notice->findChild<QLabel*>("m_pMessageLabel")->text(), "first\n\nsecond");
        QTRY_VERIFY(spun);
        QVERIFY(notice->isVisible());

        const int height = notice->height();
        CInformationDlg::ShowSnapshotAtScreenRightBottom(WritePicture());
        QVERIFY(notice->height() > height + 100);
        QVERIFY(notice->screen()->availableGeometry().contains(notice->geometry()));
    }

    void TagNeedsAName()
    {
        CTagEditDialog dialog;
        dialog.SetTagTime("2024-05-01 10:00:00");
        dialog.show();
        QSignalSpy saved(&dialog, &CTagEditDialog::SignalSaveInput);

        // Blanks do not make a name: the dialog stays open, and the single signal counted below
        // shows that nothing was saved here.
        dialog.SetInputText("  ");
        dialog.GetConfirmBtn()->click();
        QVERIFY(dialog.isVisible());

        dialog.SetInputText(" van ");
        QTest::keyClick(dialog.findChild<QLineEdit*>(), Qt::Key_Return);
        QCOMPARE(saved.size(), 1);
        QCOMPARE(saved[0], (QVariantList{"2024-05-01 10:00:00", "van"}));
        QCOMPARE(dialog.result(), QDialog::Accepted);
    }

    void PathBoxTakesTheChosenFile()
    {
        const QString path = WritePicture();
        CPathComboBox box;
        box.SetFileMode(QFileDialog::ExistingFile);
        box.showPopup();
        auto* chooser = box.findChild<QFileDialog*>();
        chooser->findChild<QLineEdit*>("fileNameEdit")->setText(path);
        // accept is protected in QFileDialog but public in QDialog; being virtual, it still runs
        // the file dialog's own version.
        static_cast<QDialog*>(chooser)->accept();
        QCOMPARE(box.currentText(), path);
    }

    void PrintsOnlyAReadablePicture()
    {
        CPrintCaptureDialog dialog;
        dialog.SetPixmapPath(m_folder.filePath("missing.png"));
        dialog.LoadPrint();
        QVERIFY(!dialog.GetConfirmBtn()->isEnabled());

        dialog.SetPixmapPath(WritePicture());
        dialog.LoadPrint();
        QVERIFY(dialog.GetConfirmBtn()->isEnabled());
        QFile page(m_folder.filePath("page.pdf"));
        QPdfWriter printer(page.fileName());
        QVERIFY(dialog.Print(printer));
        QVERIFY(page.open(QIODevice::ReadOnly));
        // PDF marks an embedded picture with this entry in plain text, so finding it shows that an
        // image was drawn and not just an empty page.
        QVERIFY(page.readAll().contains("/Subtype /Image"));
    }

private:
    // Writes the same file on every call and returns an empty path if saving fails.
    QString WritePicture() const
    {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString path = m_folder.filePath("snapshot.png");
        return picture.save(path) ? path : QString();
    }
};

QTEST_MAIN(CToolkitDialogsTest)
#include "ToolkitDialogsTest.moc"
