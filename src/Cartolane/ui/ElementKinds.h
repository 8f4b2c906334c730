#pragma once

#include "Cartolane/data/Records.h"
#include "Cartolane/ui/EmapRoles.h"

#include <optional>
#include <vector>

class QModelIndex;

namespace Cartolane {

enum class ElementType;

/// What the element dialog is opened for; its signals carry the number.
enum DialogKind : int {
    CameraDialog = 1,
    HotRegionDialog = 2,
    AlarmInputDialog = 3,
    RegionDialog = 4,
    DoorDialog = 5,
    AlarmOutputDialog = 6,
};

struct IconChoice
{
    /// See `IconCode`.
    int iCode;
    const char* szSmallPicture;
};

/// What one kind of map element is to the dialog, the data, the canvas and the tree.
struct ElementKindInfo
{
    DialogKind enumDialogKind;
    /// None for a hot zone.
    std::optional<HotSpotKind> hotspotKind;
    ElementType enumItemType;
    /// Of the rows that it can be bound to: resources or, for a hot zone, maps.
    Strativa::NodeType enumNodeType;
    int iIDRole;
    /// Valid on a row to which an element is bound already.
    int iTakenRole;
    /// Null for a hot zone.
    const char* szAddedIcon;
    /// A new element gets the first.
    std::vector<IconChoice> vcIcons;
};

const ElementKindInfo& KindOfDialog(DialogKind enumKind);
const ElementKindInfo& KindOfHotspot(HotSpotKind enumKind);
const ElementKindInfo& KindOfItem(ElementType enumType);
/// None unless the map tree's row is a resource.
std::optional<HotSpotKind> HotspotKindOfRow(const QModelIndex& miRow);

// A drag from the tree has no format, only these two properties on its data.
/// The row of the resource's group.
constexpr char GroupRowProperty[] = "GroupRow";
/// The resource's row below its group.
constexpr char StreamRowProperty[] = "StreamRow";

} // namespace Cartolane
