// Renders the picture table to PNG files and lists them in pictures.qrc.

#include "resources/generator/GlyphSet.h"
#include "resources/generator/Picture.h"
#include "resources/generator/Rendering.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cstdlib>
#include <iostream>

using namespace Resources;

namespace {

// Indexes into the argument list, where entry 0 is the program itself; ArgumentCount is therefore
// 5, the program plus four arguments.
enum Argument { Table = 1, Font, GlyphNames, OutputFolder, ArgumentCount };

void RenderTable(const QStringList& arguments)
{
    const CGlyphSet glyphs(arguments[Font], arguments[GlyphNames],
                           QFileInfo(arguments[Table]).dir().filePath("art"));
    const QDir output(arguments[OutputFolder]);
    // The folder must exist before the first save, since neither QImage::save nor QFile::open
    // creates one.
    QDir().mkpath(output.path());

    QString list = "<RCC><qresource>\n";
    int number = 0;
    for (const Picture& picture : ReadPictureTable(arguments[Table])) {
        // Numbered, because not every resource name is a file name in every locale.
        const QString fileName = QString("%1.png").arg(++number);
        if (!RenderPicture(picture, glyphs).save(output.filePath(fileName)))
            Fail("cannot write " + output.filePath(fileName));
        // The two-argument arg() fills both places in one pass, so a "%2" inside a picture's path
        // is not replaced. mid(1) drops the path's first character.
        list += QString("<file alias=\"%1\">%2</file>\n").arg(picture.path.mid(1), fileName);
    }
    list += "</qresource></RCC>\n";

    QFile file(output.filePath("pictures.qrc"));
    // Writes are buffered, so the flush brings a full disk to light here rather than unnoticed in
    // the destructor.
    if (!file.open(QIODevice::WriteOnly) || file.write(list.toUtf8()) < 0 || !file.flush())
        Fail("cannot write " + file.fileName());
}

} // namespace

int main(int argc, char* argv[])
{
    // Both variables must be set before QGuiApplication is constructed, because it picks its
    // platform plug-in there; "offscreen" needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    const QGuiApplication application(argc, argv);
    try {
        if (application.arguments().size() != ArgumentCount)
            Fail("usage: RenderPictures TABLE FONT GLYPH_NAMES OUTPUT_FOLDER");
        RenderTable(application.arguments());
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
