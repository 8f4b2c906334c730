#pragma once

#include <QImage>
#include <QString>

class QTime;

namespace Cartolane {

/// Reads a picture in whatever format its content has. Null for a file that is missing, is no
/// picture, or is too large to be shown; that last is found out before any of it is decoded.
QImage ReadMapPicture(const QString& strPath);

/// The folder that holds the maps' own copies of their pictures, with a slash at the end.
QString MapPictureFolder();

/// Writes a JPEG copy into that folder, named after `time`, and never over another file. Answers
/// the copy's path; empty on failure.
QString StoreMapPicture(const QImage& picture, const QTime& time);

/// Removes the file if it lies in that folder and no map names it. A stored path may come from an
/// imported database, and may name anything.
void RemoveMapPictureIfUnused(const QString& strPath);

} // namespace Cartolane
