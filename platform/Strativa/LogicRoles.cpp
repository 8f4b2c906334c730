/*
 * Ties each element kind listed here to the node type, id role and icon path of its tree row.
 */
#include "Strativa/LogicRoles.h"

#include <map>

using ovraclient::ElementKind;

namespace Strativa {

const ElementRowStruct& ElementRowOf(ElementKind enumKind)
{
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const std::map<ElementKind, ElementRowStruct> Rows = {
        {ElementKind::Camera,
         {CameraNode, CameraIDRole, ":/OvraClient/Tree/Images/Public/Control/Tree/Camera.png"}},
        {ElementKind::AlarmInput,
         {AlarmInputNode, AlarmInputIDRole,
          ":/OvraClient/Tree/Images/Public/Control/Tree/AlarmInputOnline.png"}},
        {ElementKind::Region,
         {RegionNode, RegionIDRole,
          ":/OvraClient/Tree/Images/Public/Control/Tree/RegionOnline.png"}},
        {ElementKind::Door,
         {DoorNode, DoorIDRole, ":/OvraClient/Tree/Images/Public/Control/Tree/door.png"}},
        {ElementKind::AlarmOutput,
         {AlarmOutputNode, AlarmOutputIDRole,
          ":/OvraClient/Tree/Images/Public/Control/Tree/AlarmOutputOnline.png"}},
    };
    // A kind without an entry throws std::out_of_range, so a new kind needs its row here first.
    return Rows.at(enumKind);
}

} // namespace Strativa
