#pragma once

#include "Cartolane/data/Records.h"

// The flat records in which the facade describes maps and elements. Texts are UTF-8.
namespace Cartolane {

constexpr int NoPicIndex = -1;

struct EmapBriefInfo
{
    std::string Name;
    std::string MapFilePath;
    int ViewXPos = 0;
    int ViewYPos = 0;
    bool IsLockScale = false;
    double Scale = 1.0;
    int ParentEmapID = NoID;
};

struct EmapHotspotInfo
{
    std::string Name;
    int XPos = 0;
    int YPos = 0;
    int Color = NoColor;
    int PicIndex = NoPicIndex;
    int EntityID = NoID;
    int ID = NoID;
    HotSpotKind Type = HotSpotKind::Camera;
};

struct EmapHotzoneInfo
{
    std::string Name;
    int XPos = 0;
    int YPos = 0;
    int Color = NoColor;
    int PicIndex = NoPicIndex;
    int AssociatedEMapID = NoID;
    int ID = NoID;
};

} // namespace Cartolane
