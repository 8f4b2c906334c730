#pragma once

#include <QColor>
#include <QSize>
#include <QString>

#include <vector>

namespace Resources {

/// How a glyph is set; pictures.txt describes each.
enum class Look { Plain, Outlined, Disc, Tile, Plate, Fill, Art };

/// One row of the picture table.
struct Picture
{
    QString path; ///< the resource path, without the colon
    QSize size;
    Look look = Look::Plain;
    QString glyph;
    QColor colour;
    QString badge; ///< empty for none
    QColor badgeColour;
};

/// Throws std::runtime_error, naming the line, when the table is faulty.
std::vector<Picture> ReadPictureTable(const QString& fileName);

/// Throws std::runtime_error when the file cannot be read.
QString ReadText(const QString& fileName);

/// Throws the message as a std::runtime_error.
[[noreturn]] void Fail(const QString& message);

} // namespace Resources
