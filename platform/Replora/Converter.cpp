/*
 * Thins out and scales the pictures of a playback by the resolution and frame rate codes of its
 * parameters.
 */
#include "Replora/Converter.h"

#include <map>

namespace Replora {

namespace {

const std::map<int, QSize> Resolutions = {
    {0, {528, 384}},    {1, {352, 288}},   {2, {176, 144}},    {3, {704, 576}},
    {4, {704, 288}},    {16, {640, 480}},  {17, {1600, 1200}}, {18, {800, 600}},
    {19, {1280, 720}},  {20, {1280, 960}}, {21, {1600, 900}},  {27, {1920, 1080}},
    {28, {2560, 1920}}, {29, {1600, 304}}, {30, {2048, 1536}}, {31, {2448, 2048}}};

/// Pictures a second, by code; 0 is all of them.
constexpr double FrameRates[] = {0, 1 / 16., 1 / 8., 1 / 4., 1 / 2., 1,  2,  4, 6,
                                 8, 10,      12,     16,     20,     15, 18, 22};

} // namespace

CConverter::CConverter(const PlaybackParam& param)
{
    if (!param.bConvert)
        return;
    if (const auto it = Resolutions.find(param.iResolution); it != Resolutions.end())
        m_size = it->second;
    // The code is an index here; one outside the table leaves the rate at 0, which drops nothing.
    if (param.iFrameRate >= 0 && param.iFrameRate < static_cast<int>(std::size(FrameRates)))
        m_dFrameRate = FrameRates[param.iFrameRate];
}

Sonavi::Frame CConverter::Convert(const Sonavi::Frame& frame)
{
    const auto iPeriod = static_cast<std::int64_t>(frame.time * m_dFrameRate / Sonavi::Second);
    // Keeps the first picture of each period: at 2 a second, pictures at 0, 0.4 and 0.5 seconds
    // fall into periods 0, 0 and 1, so the second is left out. The exchange comes before the jump
    // test, so a jump also sets the period.
    if (m_dFrameRate > 0 && std::exchange(m_iLastPeriod, iPeriod) == iPeriod && !frame.bJump)
        return {};
    return m_size.isValid() ? m_scaler.ToVideo(frame, m_size) : frame;
}

} // namespace Replora
