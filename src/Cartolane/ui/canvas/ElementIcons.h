#pragma once

#include <QPixmap>
#include <QString>

namespace Cartolane {

/// The stored codes of the elements' pictures.
namespace IconCode {
constexpr int BoxCamera = 0;
constexpr int DomeCamera = 1;
constexpr int AlarmInputA = 100;
constexpr int AlarmInputB = 101;
constexpr int HotzoneA = 200;
constexpr int HotzoneB = 201;
constexpr int RegionA = 300;
constexpr int RegionB = 301;
constexpr int DoorClosed = 400;
constexpr int DoorOpen = 401;
constexpr int DoorAlwaysClosed = 402;
constexpr int DoorAlwaysOpen = 403;
constexpr int AlarmOutputA = 500;
constexpr int AlarmOutputB = 501;
} // namespace IconCode

/// The resource that shows a code on the map; empty for a code that is not the kind's.
QString HotspotIconPath(int iCode);
QString HotzoneIconPath(int iCode);

/// The picture at a resource path, loaded once for all items that show it.
QPixmap SharedPixmap(const QString& strPath);

/// One of the two pictures between which an alarm blinks.
QPixmap AlarmBadge(bool bBlinkPhase);

} // namespace Cartolane
