#pragma once

#include "Strativa/LogicRoles.h"
#include "Tesselkit/ItemDataRole.h"

namespace Cartolane {

/// What the map tree's rows carry besides `Strativa::LogicRole`. A group's map row is its first
/// child. A mark that is not set reads as an invalid value.
enum EmapRole : int {
    /// Resource rows: the icon of a resource that has a hotspot on its group's map.
    AddedIconRole = Tesselkit::MarkIconRole,
    EmapIDRole = 766,
    EmapPathRole = 767,
    /// Resource rows: the id of the resource's hotspot on its group's map.
    HotspotIDRole = 768,
    /// Map rows: true while a hot zone on another map leads here.
    EmapLinkedRole = 769,
    /// Map rows: the ids, as texts, of the hot zones added since the row was made.
    HotzoneListRole = 1256,
};

} // namespace Cartolane
