#include "OvraPlayWindow/ui/Dialog/CustomCaptureDialog.h"
#include "OvraPlayWindow/ui/Dialog/StreamKeyConfigWindow.h"
#include "ovraclient/Camera.h"
#include "support/SiteFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <QtTest>

using namespace OvraPlayWindow;

namespace {

struct CloudCamera : ovraclient::ISkylumeCamera
{
    std::string GetStreamKey() const override { return stored; }
    bool CheckStreamKey(const std::string& key) const override
    {
        ++checks;
        return key == "Right1";
    }
    void SetStreamKey(const std::string& key, bool) override { stored = key; }

    std::string stored = "old";
    mutable int checks = 0;
};

struct KeyPrompt
{
    explicit KeyPrompt(const QSize& size)
    {
        cell.resize(size + QSize(2, 2));
        cell.show();
        prompt.AdjustGeometry();
        prompt.SetCamera(&camera);
    }

    QPushButton* PopupButton() const { return prompt.findChild<QPushButton*>("m_pBtnStreamKey"); }

    CloudCamera camera;
    QWidget cell;
    CStreamKeyConfigWindow prompt{1, &cell, false};
    QSignalSpy correct{&prompt, &CStreamKeyConfigWindow::SignalStreamKeyCorrect};
};

void EnterKey(const QWidget* form, const QString& key)
{
    form->findChild<QLineEdit*>()->setText(key);
    form->findChild<QPushButton*>("m_pBtnOK")->click();
}

struct Capture
{
    Capture()
    {
        QDir().mkpath(folder.path());
        QImage picture(1920, 1080, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        picture.save(folder.filePath("shot.jpg"));
        QFile(folder.filePath("taken.jpg")).open(QIODevice::WriteOnly);
        dialog.SetImage(folder.filePath("shot.jpg"), "shot.jpg");
        dialog.show();
    }

    Test::CSiteFixture site;
    QDir folder{site.Path("pictures")};
    CCustomCaptureDialog dialog;
};

} // namespace

class PlayWindowDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void onlyTheRightKeyIsStored()
    {
        KeyPrompt key({300, 200});
        const auto* edit = key.prompt.findChild<QLineEdit*>();
        QCOMPARE(edit->text(), "old");
        QVERIFY(!edit->displayText().contains("old"));

        EnterKey(&key.prompt, "a-b");
        QCOMPARE(QToolTip::text(), "Only the numeric and letter are valid.");
        QCOMPARE(key.camera.checks, 0);
        EnterKey(&key.prompt, "");
        QCOMPARE(QToolTip::text(), "Stream key is not correct.");
        QVERIFY(key.prompt.isVisible() && key.camera.stored == "old" && key.correct.isEmpty());

        EnterKey(&key.prompt, "Right1");
        QVERIFY(key.prompt.isHidden() && key.camera.stored == "Right1" && key.correct.size() == 1);
    }

    void aSmallWindowAsksThroughAPopup()
    {
        QVERIFY(!KeyPrompt({260, 140}).PopupButton()->isVisible());
        QVERIFY(KeyPrompt({300, 139}).PopupButton()->isVisible());

        KeyPrompt key({259, 200});
        key.cell.move(400, 300);
        key.PopupButton()->click();
        const QWidget* popup = QApplication::activePopupWidget();
        QVERIFY(popup->geometry().right() < key.PopupButton()->mapToGlobal(QPoint()).x());
        popup->findChild<QLineEdit*>()->setText("Right1");
        QTest::keyClick(popup->findChild<QLineEdit*>(), Qt::Key_Return);
        QVERIFY(popup->isHidden() && key.prompt.isHidden());
        QCOMPARE(key.correct.size(), 1);
    }

    void thePopupDoesNotOutstayItsCamera()
    {
        KeyPrompt key({200, 100});
        key.PopupButton()->click();
        key.prompt.SetCamera(nullptr);
        QVERIFY(!QApplication::activePopupWidget());
        EnterKey(&key.prompt, "Right1");
        QVERIFY(key.correct.isEmpty());
    }

    void aSnapshotIsRenamedWithinItsFolder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("complaint");
        const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("plain") << " gate "
                               << "gate.jpg"
                               << "";
        QTest::newRow("unchanged") << "shot.jpg"
                                   << "shot.jpg"
                                   << "";
        QTest::newRow("upper case") << "a.JPG"
                                    << "a.JPG.jpg"
                                    << "";
        QTest::newRow("cut") << QString(64, 'a') << QString(60, 'a') + ".jpg"
                             << "";
        QTest::newRow("cut between characters")
            << "a" + face.repeated(15) << "a" + face.repeated(14) + ".jpg"
            << "";
        QTest::newRow("blank") << "  "
                               << "shot.jpg"
                               << "Input cannot be empty.";
        QTest::newRow("long") << QString(65, 'a') << "shot.jpg"
                              << "Input cannot exceed 64 characters.";
        QTest::newRow("path") << "../x"
                              << "shot.jpg"
                              << "The name cannot contain / or \\.";
        QTest::newRow("taken") << "taken"
                               << "shot.jpg"
                               << "The file already exists. Please modify your name!";
    }

    void aSnapshotIsRenamedWithinItsFolder()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(QString, complaint);
        Capture capture;
        capture.dialog.SetName(typed);
        QTest::keyClick(capture.dialog.findChild<QLineEdit*>(), Qt::Key_Return);

        QCOMPARE(capture.dialog.GetImagePath(), capture.folder.filePath(name));
        QCOMPARE(capture.folder.entryList(QDir::Files), QStringList({name, "taken.jpg"}));
        QCOMPARE(capture.dialog.result() == QDialog::Accepted, complaint.isEmpty());
        if (!complaint.isEmpty())
            QCOMPARE(QToolTip::text(), complaint);
    }

    void cancelDeletesTheSnapshotButEscapeKeepsIt()
    {
        Capture capture;
        QCOMPARE(capture.dialog.findChild<QLabel*>("m_pLabelPic")->pixmap(Qt::ReturnByValue).size(),
                 QSize(380, 260));
        QTest::keyClick(&capture.dialog, Qt::Key_Escape);
        QVERIFY(capture.dialog.isHidden() && capture.folder.exists("shot.jpg"));

        capture.dialog.show();
        capture.dialog.GetCancelBtn()->click();
        QVERIFY(capture.dialog.isHidden() && !capture.folder.exists("shot.jpg"));
    }
};

QTEST_MAIN(PlayWindowDialogsTest)
#include "PlayWindowDialogsTest.moc"
