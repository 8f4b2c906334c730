#pragma once

#include <cstddef>
#include <cstdint>

namespace Sonavi {

namespace TemperatureUnit {
constexpr int Celsius = 0;
constexpr int Fahrenheit = 1;
constexpr int Kelvin = 2;
} // namespace TemperatureUnit

namespace RuleKind {
/// Maximum, minimum, average and difference.
constexpr int Region = 1;
/// Maximum, minimum and average.
constexpr int Line = 2;
/// One current temperature, kept in the place of the average.
constexpr int Point = 3;
} // namespace RuleKind

/// One measuring rule, as a thermal camera puts it into its stream.
struct ThermometryRule
{
    static constexpr int MaxPoints = 11;
    /// Points are given in thousandths of the picture's width and height.
    static constexpr int Scale = 1000;

    struct Point
    {
        std::int32_t x;
        std::int32_t y;
    };

    std::uint8_t reserved1[44];
    std::int32_t iKind;
    std::uint8_t reserved2[36];
    float fMin;
    float fMax;
    float fAverage;
    float fDifference;
    std::uint8_t reserved3[16];
    std::int32_t iPointCount;
    Point points[MaxPoints];
};

/// What a thermal camera sends beside its pictures.
struct ThermometryBlock
{
    static constexpr int MaxRules = 21;

    std::uint8_t reserved1[40];
    std::int32_t iUnit;
    std::uint8_t reserved2[27];
    std::uint8_t uRuleCount;
    ThermometryRule rules[MaxRules];
    std::uint8_t reserved3[4100];
};

static_assert(sizeof(ThermometryRule) == 208 && offsetof(ThermometryRule, iPointCount) == 116);
static_assert(sizeof(ThermometryBlock) == 8540 && offsetof(ThermometryBlock, rules) == 72);

/// Data that came with a picture; valid during the callback.
struct AdditionDataInfo
{
    const void* pData = nullptr;
    unsigned int uLength = 0;
};

/// The temperatures at a place of the picture.
struct TemperatureData
{
    float fMaxTemperature = 0;
    float fMinTemperature = 0;
    float fAverageTemperature = 0;
    float fTemperatureDiff = 0;
    float fCurrentTemperature = 0;
    int iUnit = TemperatureUnit::Celsius;
    bool bValid = false;
    /// See `RuleKind`.
    int iRuleType = 0;
};

/// What is shown of a fire that a thermal camera has found.
namespace FireInfo {
constexpr int None = 0;
constexpr int Frame = 1;
constexpr int MaxTemperature = 2;
constexpr int Distance = 4;
constexpr int Target = 8;
constexpr int All = Frame | MaxTemperature | Distance | Target;
} // namespace FireInfo

} // namespace Sonavi
