#include "resources/generator/Picture.h"

#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>

#include <stdexcept>

namespace Resources {
namespace {

enum Column { Name, Size, LookName, Glyph, Colour, Badge, BadgeColour };

const QHash<QString, Look> Looks = {
    {"plain", Look::Plain}, {"outlined", Look::Outlined}, {"disc", Look::Disc},
    {"tile", Look::Tile},   {"plate", Look::Plate},       {"fill", Look::Fill},
    {"art", Look::Art},
};

bool ReadRow(const QStringList& words, const QHash<QString, QString>& colours, Picture& picture)
{
    const auto colourAt = [&](Column column) {
        return QColor(colours.value(words.value(column), words.value(column)));
    };
    const QStringList sides = words.value(Size).split('x');
    picture.size = QSize(sides.first().toInt(), sides.last().toInt());
    picture.look = Looks.value(words.value(LookName));
    picture.glyph = words.value(Glyph);
    picture.colour = colourAt(Colour);
    picture.badge = words.value(Badge);
    picture.badgeColour = colourAt(BadgeColour);
    return !picture.size.isEmpty() && Looks.contains(words.value(LookName))
           && (picture.look == Look::Art || picture.colour.isValid())
           && (picture.badge.isEmpty() || picture.badgeColour.isValid());
}

} // namespace

std::vector<Picture> ReadPictureTable(const QString& fileName)
{
    std::vector<Picture> pictures;
    QHash<QString, QString> colours;
    QSet<QString> paths;
    QString folder;
    int lineNumber = 0;
    for (const QString& line : ReadText(fileName).split('\n')) {
        ++lineNumber;
        const QStringList words = line.simplified().split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty() || words.first().startsWith('#'))
            continue;
        if (words.first().startsWith('/')) {
            folder = words.first();
        } else if (words.value(1) == "=") {
            colours.insert(words.first(), words.last());
        } else {
            Picture picture;
            picture.path = folder + '/' + words[Name];
            if (!ReadRow(words, colours, picture) || paths.contains(picture.path))
                Fail(QString("%1:%2: faulty or repeated row").arg(fileName).arg(lineNumber));
            paths.insert(picture.path);
            pictures.push_back(picture);
        }
    }
    return pictures;
}

QString ReadText(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        Fail(fileName + ": " + file.errorString());
    return QString::fromUtf8(file.readAll());
}

void Fail(const QString& message)
{
    throw std::runtime_error(message.toStdString());
}

} // namespace Resources
