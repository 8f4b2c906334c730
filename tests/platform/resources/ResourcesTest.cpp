/*
 * Checks the compiled-in pictures and style sheets from three sides: that the paths written in the
 * source tree load, that the map icons differ from each other, and that the sheets parse. The
 * first check needs the environment variable CARTOLANE_SOURCE_DIR; the others read only from the
 * resources.
 */
#include "resources/Resources.h"

#include <QApplication>
#include <QDirIterator>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

namespace {

// An unreadable file gives an empty text, so a style sheet that is missing and one that is empty
// count as the same failure.
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList FilesBelow(const QString& folder, const QStringList& patterns)
{
    QStringList paths;
    for (QDirIterator files(folder, patterns, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        paths << files.next();
    return paths;
}

} // namespace

class CResourcesTest : public QObject
{
    Q_OBJECT

private slots:
    void EveryPathInTheSourcesLoads()
    {
        const QRegularExpression resourcePath(
            ":/(Ovra-?Client|Tesselkit)/[^\\s\"()<]+\\.(png|qss)");
        // Literals that the formatter has split over two lines are joined first.
        const QRegularExpression literalBreak("\"\\s*\\n\\s*\"");
        const QDir root(qEnvironmentVariable("CARTOLANE_SOURCE_DIR"));
        QStringList missing;
        int count = 0;
        for (const char* folder : {"src", "forms", "platform", "host"}) {
            for (const QString& file :
                 FilesBelow(root.filePath(folder), {"*.cpp", "*.h", "*.ui", "*.qss"})) {
                auto matches = resourcePath.globalMatch(ReadText(file).remove(literalBreak));
                for (; matches.hasNext(); ++count) {
                    const QString path = matches.next().captured();
                    const bool loads =
                        path.endsWith(".qss") ? !ReadText(path).isEmpty() : !QImage(path).isNull();
                    // A path with a percent sign is a pattern to be filled in and cannot load as
                    // it stands; it still counts as found.
                    if (!loads && !path.contains('%'))
                        missing << file + ": " + path;
                }
            }
        }
        // Without this check a wrong folder would yield no paths, and the test would pass having
        // looked at nothing.
        QVERIFY2(count > 0, "CARTOLANE_SOURCE_DIR does not name the source tree");
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    }

    void ElementsAndDoorStatesLookDifferent()
    {
        const QStringList paths = FilesBelow(":/OvraClient/eMap", {"*big.png"});
        QCOMPARE(paths.size(), 13);
        QList<QImage> seen;
        for (const QString& path : paths) {
            const QImage icon(path);
            // Compares pixels, not names, so two files with the same drawing fail, naming the
            // second.
            QVERIFY2(!seen.contains(icon), qPrintable(path));
            seen << icon;
        }
    }

    void StyleSheetsParse()
    {
        // Qt drops a sheet with a syntax error as a whole, a rule appended to it included.
        Resources::ApplySkin(*qApp);
        const QStringList paths = FilesBelow(":/OvraClient/Qss", {"*.qss"});
        QVERIFY(!paths.isEmpty());
        for (const QString& path : paths) {
            QLabel label;
            label.setStyleSheet(ReadText(path) + "QLabel { qproperty-text: parsed; }");
            // Applies the sheet without showing the label; until then the text is unset.
            label.ensurePolished();
            QVERIFY2(label.text() == "parsed", qPrintable(path));
        }
    }
};

QTEST_MAIN(CResourcesTest)
#include "ResourcesTest.moc"
