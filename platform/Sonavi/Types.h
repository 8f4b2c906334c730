#pragma once

#include "Gdi/Gdi.h"

#include <cstdint>
#include <ctime>
#include <string>

/// One step of a panoramic view: turns in radians, and what is added to the magnification.
struct StremixTransformElement
{
    float fHorizontal = 0;
    float fVertical = 0;
    float fReserved = 0;
    float fZoom = 0;
};

struct StremixTransformParam
{
    const StremixTransformElement* pElement = nullptr;
    /// Not read: there is always one element.
    unsigned int uCount = 0;
};

namespace Sonavi {

struct AdditionDataInfo;

/// Milliseconds; as a point in time, since 1970.
using Millis = std::int64_t;
constexpr Millis Second = 1000;

using DrawFun = void (*)(long lPort, HDC hDC, void* pUser);
using ThermometricDataFun = void (*)(long lPort, const AdditionDataInfo* pInfo, void* pUser);

/// The one kind of parameter that `EagleEyeSetParam` knows.
constexpr int EagleEyePanoramicView = 1177;

struct EagleEyeParam
{
    bool bOn = false;
};

/// Where a camera looks: degrees to the right, degrees down, and the magnification.
struct PTZInfo
{
    float fPan = 0;
    float fTilt = 0;
    float fZoom = 1;
};

/// Clockwise, in degrees.
enum class Rotation { None = 0, Right = 90, UpsideDown = 180, Left = 270 };

/// A file that an engine has written. Its times are those of its first and last picture.
struct VideoFileInfo
{
    std::string strFilePath;
    std::string strFileName;
    std::time_t tStartTime = 0;
    std::time_t tStopTime = 0;
};

/// The library's name, version and system.
std::string SonaviLibVersion();

} // namespace Sonavi
