#pragma once

#include "ovraclient/Records.h"

#include <QImage>
#include <QPixmap>

namespace Cartolane {

/// The pictures of a face alarm; null for one that it does not have or that could not be had.
struct FacePictures
{
    /// The face and its surroundings in the camera's snapshot.
    QImage face;
    /// The person whom the face was matched with. Never without `face`.
    QImage library;
    /// Each is worth a message to the operator.
    int nFailures = 0;
};

/// `strPictureUrl` must be "snapshot##library" or "snapshot##". Blocks; see `CAlarmPictureLoader`.
FacePictures FetchFacePictures(const ovraclient::DeviceNetStruct& struNet,
                               const std::string& strPictureUrl,
                               const ovraclient::FaceRectStruct& struFaceRect, bool bWithLibrary);

/// The face, widened by its own size on every side as far as the picture goes. The whole picture
/// when the rectangle makes no sense.
QImage CropFaceArea(const QImage& image, const ovraclient::FaceRectStruct& struFaceRect);

/// `image` stretched to `size`, or for a null image the empty picture at `emptySize`.
QPixmap ScaleAlarmPicture(const QImage& image, const QSize& size, const QSize& emptySize);

} // namespace Cartolane
