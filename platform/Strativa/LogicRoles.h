#pragma once

#include "ovraclient/Group.h"

namespace Strativa {

/// The roles of the resource tree's rows. Every id is an unsigned value.
enum LogicRole : int {
    NodeTypeRole = 657, ///< on every row: a `NodeType`, as a number
    AreaIDRole = 666,
    CameraIDRole = 676,
    AlarmInputIDRole = 696,
    AlarmOutputIDRole = 701,
    RegionIDRole = 821,
    DoorIDRole = 824,
};

enum NodeType : int {
    AreaNode = 2,
    CameraNode = 6,
    AlarmInputNode = 8,
    AlarmOutputNode = 9,
    /// Made by the map plug-in.
    EmapNode = 10,
    RegionNode = 14,
    DoorNode = 15,
};

/// How the tree shows the elements of one kind.
struct ElementRowStruct
{
    NodeType enumNodeType;
    LogicRole enumIDRole;
    const char* szIcon;
};

const ElementRowStruct& ElementRowOf(ovraclient::ElementKind enumKind);

/// What a resource tree lists under each group.
struct LogicNodeParam
{
    /// In the order of their rows.
    std::vector<ovraclient::ElementKind> vcKinds;
};

} // namespace Strativa
