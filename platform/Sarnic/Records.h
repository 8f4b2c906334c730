#pragma once

#include <cstddef>
#include <cstdint>

// The device SDK's records. `Record r{};` is all zeros.

/// The device's local time.
struct SARNIC_TIME
{
    std::uint32_t uYear;
    std::uint32_t uMonth;
    std::uint32_t uDay;
    std::uint32_t uHour;
    std::uint32_t uMinute;
    std::uint32_t uSecond;
};

/// The auxiliary outputs of an alarm host or an intercom.
struct SARNIC_AUX_STATE
{
    enum Index { Siren = 0, ElectricLocker = 1, Count };

    std::uint32_t uSize;
    /// 0 off, 1 on.
    std::uint8_t byOn[Count];
};

struct SARNIC_ZERO_ZOOM
{
    std::uint32_t uSize;
    float fX;
    float fY;
    std::uint8_t byZoomed;
    /// 0 while the zero channel shows one picture only; the device sets it.
    std::uint8_t bySplit;
};

struct SARNIC_FISHEYE_CONFIG
{
    enum Mount : std::uint8_t { Ceiling = 0, Table = 1, Wall = 2 };

    std::uint32_t uSize;
    std::uint8_t byMount;
};

/// A rectangle dragged on the picture, whose sides count from 0 to `Scale`. Dragged to the right it
/// zooms in, to the left out; a click only centres.
struct SARNIC_POINT_FRAME
{
    static constexpr int Scale = 255;

    int iXStart;
    int iYStart;
    int iXEnd;
    int iYEnd;
    int iReserved;
};

/// One step on all three axes, each from -1 to 1.
struct SARNIC_PTZ_3D_CONTROL
{
    float fPan;
    float fTilt;
    float fZoom;
};

struct SARNIC_PRESET_NAME
{
    static constexpr std::size_t NameSize = 32;

    std::uint32_t uSize;
    /// From 1.
    std::uint16_t uPresetNo;
    std::uint16_t uReserved;
    /// UTF-8, zero-padded; a name that fills it has no terminator.
    char szName[NameSize];
    std::uint8_t byReserved[64];
};
static_assert(sizeof(SARNIC_PRESET_NAME) == 104);

struct SARNIC_PATROL_POINT
{
    /// The one preset that is named by a flag in place of its number.
    static constexpr int FlaggedPreset = 256;

    /// 0 for an empty point, unless `byPreset256` is 1.
    std::uint16_t uPresetNo;
    /// In seconds.
    std::uint16_t uDwell;
    std::uint8_t bySpeed;
    std::uint8_t byPreset256;
};

struct SARNIC_PATROL_ROUTE
{
    static constexpr int MaxPoints = 256;

    std::uint32_t uSize;
    SARNIC_PATROL_POINT struPoints[MaxPoints];
};

/// In fractions of the picture.
struct SARNIC_POINT
{
    float fX;
    float fY;
};

/// One manual thermometry rule, as it travels to and from the device.
struct SARNIC_MANUAL_THERMOMETRY
{
    enum Unit : std::uint8_t { Celsius = 0, Fahrenheit = 1, Kelvin = 2 };
    enum BatchStatus : std::uint8_t { MoreFollow = 1, LastOfBatch = 2 };
    enum RuleKind : std::uint8_t { Point = 0, Region = 1, Line = 2 };
    /// In a received record: the device has no rules. In a sent one: the device picks the id.
    static constexpr std::uint8_t NoRule = 0;
    static constexpr std::uint32_t MaxPoints = 140;

    std::uint32_t uSize;
    std::uint32_t uChannel;
    std::uint8_t byReserved1[8];
    std::uint8_t byUnit;
    std::uint8_t byBatchStatus;
    std::uint8_t byReserved2[6];
    std::uint8_t byRuleID;
    std::uint8_t byEnabled;
    std::uint8_t byReserved3[34];
    std::uint8_t byRuleKind;
    std::uint8_t byReserved4[3];
    float fPointTemperature;
    SARNIC_POINT struPoint;
    std::uint8_t byReserved5[20];
    /// The one that is shown: the region's highest.
    float fRegionTemperature;
    float fRegionLowest;
    float fRegionAverage;
    float fRegionSpread;
    /// As the device sent it: it may exceed `MaxPoints`.
    std::uint32_t uPointCount;
    SARNIC_POINT struPolygon[MaxPoints];
    std::uint8_t byReserved6[4];
};
static_assert(sizeof(SARNIC_MANUAL_THERMOMETRY) == 1240);
static_assert(offsetof(SARNIC_MANUAL_THERMOMETRY, byUnit) == 16);
static_assert(offsetof(SARNIC_MANUAL_THERMOMETRY, byRuleID) == 24);
static_assert(offsetof(SARNIC_MANUAL_THERMOMETRY, byRuleKind) == 60);
static_assert(offsetof(SARNIC_MANUAL_THERMOMETRY, fRegionTemperature) == 96);
static_assert(offsetof(SARNIC_MANUAL_THERMOMETRY, struPolygon) == 116);

/// Names a channel's thermometry link, or one of its rules.
struct SARNIC_THERMOMETRY_CONDITION
{
    std::uint32_t uSize;
    std::uint32_t uChannel;
    std::uint8_t byRuleID;
};

struct SARNIC_CONFIG_BLOCK
{
    const void* pCondition;
    std::uint32_t uConditionSize;
    const void* pInput;
    std::uint32_t uInputSize;
};

struct SARNIC_CONTROL_BLOCK
{
    const void* pCondition;
    std::uint32_t uConditionSize;
};
