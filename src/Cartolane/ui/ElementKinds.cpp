#include "Cartolane/ui/ElementKinds.h"

#include "Cartolane/ui/canvas/EMapElementNode.h"
#include "Cartolane/ui/canvas/ElementIcons.h"

#include <QModelIndex>

#include <algorithm>

namespace Cartolane {

namespace {

ElementKindInfo Hotspot(DialogKind enumDialog, HotSpotKind enumKind, ElementType enumType,
                        const char* szAddedIcon, std::vector<IconChoice> vcIcons)
{
    const Strativa::ElementRowStruct& row = Strativa::ElementRowOf(enumKind);
    return {enumDialog,     enumKind,      enumType,    row.enumNodeType,
            row.enumIDRole, HotspotIDRole, szAddedIcon, std::move(vcIcons)};
}

const std::vector<ElementKindInfo>& AllKinds()
{
    static const std::vector<ElementKindInfo> Kinds = {
        Hotspot(CameraDialog, HotSpotKind::Camera, ElementType::Camera,
                ":/OvraClient/eMap/Images/eMap/CameraAdded.png",
                {{IconCode::BoxCamera, ":/OvraClient/eMap/Images/eMap/CameraBSmall.png"},
                 {IconCode::DomeCamera, ":/OvraClient/eMap/Images/eMap/CameraASmall.png"}}),
        Hotspot(AlarmInputDialog, HotSpotKind::AlarmInput, ElementType::AlarmInput,
                ":/OvraClient/eMap/Images/eMap/AlarmInAdded.png",
                {{IconCode::AlarmInputA, ":/OvraClient/eMap/Images/eMap/AlarmASmall.png"},
                 {IconCode::AlarmInputB, ":/OvraClient/eMap/Images/eMap/AlarmBSmall.png"}}),
        Hotspot(RegionDialog, HotSpotKind::Region, ElementType::Region,
                ":/OvraClient/eMap/Images/eMap/regionadded.png",
                {{IconCode::RegionA, ":/OvraClient/eMap/Images/eMap/Region_sml.png"}}),
        Hotspot(DoorDialog, HotSpotKind::Door, ElementType::Door,
                ":/OvraClient/eMap/Images/eMap/DoorAdded.png",
                {{IconCode::DoorClosed, ":/OvraClient/eMap/Images/eMap/door_closed_sml.png"},
                 {IconCode::DoorOpen, ":/OvraClient/eMap/Images/eMap/door_open_sml.png"},
                 {IconCode::DoorAlwaysClosed, ":/OvraClient/eMap/Images/eMap/door_closedn_sml.png"},
                 {IconCode::DoorAlwaysOpen, ":/OvraClient/eMap/Images/eMap/door_openn_sml.png"}}),
        Hotspot(AlarmOutputDialog, HotSpotKind::AlarmOutput, ElementType::AlarmOutput,
                ":/OvraClient/eMap/Images/eMap/AlarmOutAdded.png",
                {{IconCode::AlarmOutputA, ":/OvraClient/eMap/Images/eMap/AlarmOutASmall.png"},
                 {IconCode::AlarmOutputB, ":/OvraClient/eMap/Images/eMap/AlarmOutBSmall.png"}}),
        {HotRegionDialog,
         std::nullopt,
         ElementType::Hotzone,
         Strativa::EmapNode,
         EmapIDRole,
         EmapLinkedRole,
         nullptr,
         {{IconCode::HotzoneA, ":/OvraClient/eMap/Images/eMap/AreaHotASmall.png"},
          {IconCode::HotzoneB, ":/OvraClient/eMap/Images/eMap/AreaHotBSmall.png"}}},
    };
    return Kinds;
}

template <class Field, class Value>
const ElementKindInfo* FindKind(Field ElementKindInfo::*pField, Value value)
{
    const auto it = std::find_if(AllKinds().begin(), AllKinds().end(),
                                 [&](const auto& kind) { return kind.*pField == value; });
    return it == AllKinds().end() ? nullptr : &*it;
}

} // namespace

const ElementKindInfo& KindOfDialog(DialogKind enumKind)
{
    return *FindKind(&ElementKindInfo::enumDialogKind, enumKind);
}

const ElementKindInfo& KindOfHotspot(HotSpotKind enumKind)
{
    return *FindKind(&ElementKindInfo::hotspotKind, enumKind);
}

const ElementKindInfo& KindOfItem(ElementType enumType)
{
    return *FindKind(&ElementKindInfo::enumItemType, enumType);
}

std::optional<HotSpotKind> HotspotKindOfRow(const QModelIndex& miRow)
{
    const ElementKindInfo* pKind =
        FindKind(&ElementKindInfo::enumNodeType, miRow.data(Strativa::NodeTypeRole).toInt());
    return pKind ? pKind->hotspotKind : std::nullopt;
}

} // namespace Cartolane
