#pragma once

#include <QImage>

#include <string>

namespace Sonavi {

/// Creates an empty file "<camera>_<time><extension>" in a folder below the data folder and answers
/// its path, which is empty on failure. Only letters and digits of the camera's name get into it.
std::string CreateMediaFile(const char* pFolder, const std::string& strCameraName,
                            const char* pExtension);

/// As JPEG or BMP; a failure leaves no file.
bool SavePicture(const QImage& image, const std::string& strPath, bool bBmp);

} // namespace Sonavi
