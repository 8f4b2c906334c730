#pragma once

#include "ovraclient/Group.h"

#include <array>
#include <string>

namespace Cartolane {

/// Stands for no map, element or group.
constexpr int NoID = -1;
constexpr int NoColor = -1;

constexpr size_t MaxNameBytes = 64;
constexpr size_t MaxPathBytes = 256;

/// A hotspot is of the kind of its element; the value is what the `Type` column holds.
using HotSpotKind = ovraclient::ElementKind;
constexpr size_t HotSpotKindCount = 5;
constexpr std::array<HotSpotKind, HotSpotKindCount> AllHotSpotKinds = {
    HotSpotKind::Camera, HotSpotKind::AlarmInput, HotSpotKind::Region, HotSpotKind::Door,
    HotSpotKind::AlarmOutput};

/// The place of the kind in `AllHotSpotKinds`, for tables by kind.
constexpr size_t IndexOf(HotSpotKind enumKind)
{
    return static_cast<size_t>(enumKind);
}

static_assert(IndexOf(HotSpotKind::Camera) == 0 && IndexOf(HotSpotKind::AlarmInput) == 1
                  && IndexOf(HotSpotKind::Region) == 2 && IndexOf(HotSpotKind::Door) == 3
                  && IndexOf(HotSpotKind::AlarmOutput) == 4,
              "stored databases hold these numbers");

// The rows of the three tables. Texts are UTF-8; a colour is a `QColor::rgb` value.

struct EmapRecord
{
    int ID = NoID;
    std::string Name;
    int GroupID = NoID;
    std::string MapFilePath;
    int ViewXPos = 0;
    int ViewYPos = 0;
    bool IsLockScale = false;
    double Scale = 1.0;
    int ParentEmapID = NoID;
};

struct HotSpotRecord
{
    int ID = NoID;
    std::string Name;
    int LocationEmapID = NoID;
    int EntityID = NoID;
    int XPos = 0;
    int YPos = 0;
    int Color = NoColor;
    int PicIndex = 0;
    HotSpotKind Type = HotSpotKind::Camera;
};

struct HotZoneRecord
{
    int ID = NoID;
    std::string Name;
    int XPos = 0;
    int YPos = 0;
    int Color = NoColor;
    int PicIndex = 0;
    int LocationEMapID = NoID;
    int AssociatedEMapID = NoID;
};

/// What the operator chooses of a hotspot or a hot zone.
struct ElementLook
{
    std::string Name;
    int XPos = 0;
    int YPos = 0;
    int Color = NoColor;
    int PicIndex = 0;
};

/// The name up to its last whole character within `MaxNameBytes`.
std::string ToStoredName(const std::string& strName);
/// A path is never cut, since it would then name another file.
bool IsStorablePath(const std::string& strPath);

template <class Record>
void ApplyLook(Record& record, const ElementLook& look)
{
    record.Name = ToStoredName(look.Name);
    record.XPos = look.XPos;
    record.YPos = look.YPos;
    record.Color = look.Color;
    record.PicIndex = look.PicIndex;
}

} // namespace Cartolane
