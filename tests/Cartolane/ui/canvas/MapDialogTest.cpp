/*
 * Checks the dialog that adds a map and the function that stores its picture, with files written
 * into a fresh CSiteFixture. Refused input must leave the dialog open, show a complaint and put no
 * file into the map folder. Accepted input must leave one JPEG copy there, whose path the dialog
 * then returns. StoreMapPicture is also called directly with chosen times, because the file name
 * is formed from the time.
 */
#include "Cartolane/ui/canvas/EMapAddMap.h"
#include "Cartolane/ui/canvas/MapPicture.h"
#include "support/SiteFixture.h"

#include <QImageReader>
#include <QLineEdit>
#include <QToolTip>
#include <QtTest>

using namespace Cartolane;

namespace {

QImage Picture(const QColor& color)
{
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(color);
    return picture;
}

// Makes a file that exists but cannot be read as a picture. Under the name "map" it also serves to
// block the map folder.
bool WriteText(const QString& strPath)
{
    QFile file(strPath);
    return file.open(QIODevice::WriteOnly) && file.write("no picture") > 0;
}

} // namespace

class MapDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void refusesBadInput_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("complaint");

        QTest::newRow("blank name") << "  "
                                    << "plan.png"
                                    << "Name cannot be empty.";
        QTest::newRow("no path") << "Hall"
                                 << ""
                                 << "File path cannot be empty.";
        QTest::newRow("no file") << "Hall"
                                 << "plan"
                                 << "This file is not exist.";
        QTest::newRow("no picture") << "Hall"
                                    << "text.png"
                                    << "Load map file failed.";
        QTest::newRow("no map folder") << "Hall"
                                       << "plan.png"
                                       << "Load map file failed.";
    }

    void refusesBadInput()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        Test::CSiteFixture site;
        QVERIFY(Picture(Qt::red).save(site.Path("plan.png")) && WriteText(site.Path("text.png")));
        // The input of this row is good. It fails because a plain file already has the folder's
        // name, so the folder cannot be made.
        if (QTest::currentDataTag() == QByteArray("no map folder"))
            QVERIFY(WriteText(site.Path("map")));
        CEMapAddMap dialog;
        dialog.SetMapName(name);
        // An empty name does not go through site.Path, so that the row really tests a missing
        // path.
        dialog.SetFilePath(file.isEmpty() ? file : site.Path(file));
        dialog.show();

        dialog.GetConfirmBtn()->click();

        QVERIFY(dialog.isVisible());
        // A complaint comes either as a journal message or as a tooltip: the first message counts,
        // and the tooltip is used when there is none.
        QTEST(Test::Journal::Messages().value(0, QToolTip::text()), "complaint");
        QVERIFY(QDir(site.Path("map")).entryList(QDir::Files).isEmpty());
    }

    void copiesThePictureOnReturn()
    {
        Test::CSiteFixture site;
        // PNG data under a .bmp name, so the format has to be found from the content and not from
        // the extension.
        QVERIFY(Picture(Qt::transparent).save(site.Path("misnamed.bmp"), "png"));
        CEMapAddMap dialog;
        dialog.SetFilePath("earlier.jpg");
        dialog.SetFilePath(site.Path("misnamed.bmp"));
        dialog.show();
        auto* pName = dialog.findChild<QLineEdit*>("m_pEditName");

        QTest::keyClicks(pName, " Hall ");
        QTest::keyClick(pName, Qt::Key_Return);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.GetMapName(), "Hall");
        QVERIFY(dialog.GetFilePath().startsWith(site.Path("map/eMap_")));
        QCOMPARE(QDir(site.Path("map")).entryList(QDir::Files).size(), 1);
        QCOMPARE(QImageReader::imageFormat(dialog.GetFilePath()), "jpeg");
        // JPEG has no transparency, so the picture must be laid on white before it is saved. 39,
        // 29 is the last pixel of the 40 by 30 picture.
        QCOMPARE(QImage(dialog.GetFilePath()).pixelColor(39, 29), QColor(Qt::white));
    }

    void neverReplacesAnotherMapsPicture()
    {
        Test::CSiteFixture site;

        // Without leading zeros both times run together to 12345, from 1, 23, 45 and from 12, 3,
        // 45. The first picture gets that name, so the second must get another one.
        const QString strFirst = StoreMapPicture(Picture(Qt::black), QTime(1, 23, 45));
        const QString strSecond = StoreMapPicture(Picture(Qt::white), QTime(12, 3, 45));

        QCOMPARE(strFirst, site.Path("map/eMap_12345.jpg"));
        QCOMPARE(QImage(strFirst).pixelColor(0, 0), QColor(Qt::black));
        QCOMPARE(QImage(strSecond).pixelColor(0, 0), QColor(Qt::white));
    }
};

QTEST_MAIN(MapDialogTest)
#include "MapDialogTest.moc"
