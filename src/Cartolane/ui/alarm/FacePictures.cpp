#include "Cartolane/ui/alarm/FacePictures.h"

#include "Cartolane/ui/alarm/AlarmPictureLoader.h"
#include "Cartolane/ui/alarm/AlarmRecords.h"

#include <algorithm>

namespace Cartolane {

namespace {

constexpr char EmptyPicturePath[] = ":/OvraClient/eMap/Images/eMap/EmptyPicture.png";

/// In pixels, along one axis.
struct Span
{
    int iStart;
    int iLength;
};

/// Written so that NaN and the infinities fail.
bool IsSound(float fStart, float fLength)
{
    const float fEnd = fStart + fLength;
    return fLength > 0 && fEnd >= 0 && fEnd <= 1;
}

Span Widen(float fStart, float fLength, int iPixels)
{
    const bool bRoomBefore = fStart >= fLength;
    const float fFrom = bRoomBefore ? fStart - fLength : 0;
    const float fWidened = bRoomBefore ? 3 * fLength : 2 * fLength + fStart;
    const float fPixels = static_cast<float>(iPixels);
    return {static_cast<int>(fFrom * fPixels),
            static_cast<int>(std::min(fWidened, 1 - fFrom) * fPixels)};
}

} // namespace

FacePictures FetchFacePictures(const ovraclient::DeviceNetStruct& struNet,
                               const std::string& strPictureUrl,
                               const ovraclient::FaceRectStruct& struFaceRect, bool bWithLibrary)
{
    FacePictures pictures;
    const QStringList listUrls = QString::fromStdString(strPictureUrl).split(PictureUrlSeparator);
    if (listUrls.size() != 2) {
        pictures.nFailures = 1;
        return pictures;
    }

    const auto download = [&](const QString& strUrl) {
        QImage image =
            CAlarmPictureLoader::Instance()->DownloadAlarmPicture(struNet, strUrl.toStdString());
        pictures.nFailures += image.isNull();
        return image;
    };
    pictures.face = CropFaceArea(download(listUrls.first()), struFaceRect);
    if (bWithLibrary && !listUrls.last().isEmpty())
        pictures.library = download(listUrls.last());
    if (pictures.face.isNull())
        pictures.library = {};
    return pictures;
}

QImage CropFaceArea(const QImage& image, const ovraclient::FaceRectStruct& struFaceRect)
{
    if (!IsSound(struFaceRect.fX, struFaceRect.fWidth)
        || !IsSound(struFaceRect.fY, struFaceRect.fHeight))
        return image;

    const Span across = Widen(struFaceRect.fX, struFaceRect.fWidth, image.width());
    const Span down = Widen(struFaceRect.fY, struFaceRect.fHeight, image.height());
    const QRect rcCrop(across.iStart, down.iStart, across.iLength, down.iLength);
    return rcCrop.isEmpty() ? image : image.copy(rcCrop);
}

QPixmap ScaleAlarmPicture(const QImage& image, const QSize& size, const QSize& emptySize)
{
    if (image.isNull())
        return QPixmap(EmptyPicturePath)
            .scaled(emptySize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace Cartolane
