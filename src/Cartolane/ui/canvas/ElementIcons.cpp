/*
 * Maps stored icon codes to resource paths and loads pictures through Qt's application-wide pixmap
 * cache. The path functions only look up a string; `SharedPixmap` does the loading, and
 * `AlarmBadge` builds on it.
 */
#include "Cartolane/ui/canvas/ElementIcons.h"

#include <QHash>
#include <QPixmapCache>

namespace Cartolane {

QString HotspotIconPath(int iCode)
{
    static const QHash<int, QString> s_paths{
        {IconCode::BoxCamera, ":/OvraClient/eMap/Images/eMap/CameraBBig.png"},
        {IconCode::DomeCamera, ":/OvraClient/eMap/Images/eMap/CameraABig.png"},
        {IconCode::AlarmInputA, ":/OvraClient/eMap/Images/eMap/AlarmABig.png"},
        {IconCode::AlarmInputB, ":/OvraClient/eMap/Images/eMap/AlarmBBig.png"},
        {IconCode::RegionA, ":/OvraClient/eMap/Images/eMap/Region_big.png"},
        {IconCode::RegionB, ":/OvraClient/eMap/Images/eMap/Region_big.png"},
        {IconCode::DoorClosed, ":/OvraClient/eMap/Images/eMap/door_closed_big.png"},
        {IconCode::DoorOpen, ":/OvraClient/eMap/Images/eMap/door_open_big.png"},
        {IconCode::DoorAlwaysClosed, ":/OvraClient/eMap/Images/eMap/door_closed_normal_big.png"},
        {IconCode::DoorAlwaysOpen, ":/OvraClient/eMap/Images/eMap/door_open_normal_big.png"},
        {IconCode::AlarmOutputA, ":/OvraClient/eMap/Images/eMap/AlarmOutABig.png"},
        {IconCode::AlarmOutputB, ":/OvraClient/eMap/Images/eMap/AlarmOutBBig.png"},
    };
    // A code outside this table gives an empty string: 200 is a hot zone's code, so it finds
    // nothing here but does in `HotzoneIconPath`.
    return s_paths.value(iCode);
}

QString HotzoneIconPath(int iCode)
{
    static const QHash<int, QString> s_paths{
        {IconCode::HotzoneA, ":/OvraClient/eMap/Images/eMap/AreaHotABig.png"},
        {IconCode::HotzoneB, ":/OvraClient/eMap/Images/eMap/AreaHotBBig.png"},
    };
    return s_paths.value(iCode);
}

QPixmap SharedPixmap(const QString& strPath)
{
    // QPixmap's own cache would look at the file on every call.
    QPixmap pixmap;
    // A failed load is not cached: the caller gets a null pixmap, and the next call tries the file
    // again. A picture that the cache has evicted is loaded anew in the same way.
    if (!QPixmapCache::find(strPath, &pixmap) && pixmap.load(strPath))
        QPixmapCache::insert(strPath, pixmap);
    return pixmap;
}

QPixmap AlarmBadge(bool bBlinkPhase)
{
    // Both pictures are forced to one size, so the badge does not grow or shrink as it blinks.
    // Only the unscaled picture is cached; the scaling is done on each call.
    constexpr QSize BadgeSize(26, 22);
    return SharedPixmap(bBlinkPhase
                            ? QStringLiteral(":/OvraClient/eMap/Images/eMap/AlarmEventBlink.png")
                            : QStringLiteral(":/OvraClient/Alarm/Images/Alarm/Alarm.png"))
        .scaled(BadgeSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace Cartolane
