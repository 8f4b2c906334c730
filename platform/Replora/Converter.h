#pragma once

#include "Replora/PlaybackParam.h"
#include "Sonavi/Scaler.h"

namespace Replora {

/// Transcoded play, as a recorder would deliver it: smaller pictures, and fewer. A code that is not
/// known changes nothing, and neither does the bit rate, as no network lies in between.
class CConverter
{
public:
    explicit CConverter(const PlaybackParam& param);

    /// Empty for a picture that the frame rate leaves out; never for one after a jump.
    Sonavi::Frame Convert(const Sonavi::Frame& frame);

private:
    QSize m_size;
    double m_dFrameRate = 0;
    std::int64_t m_iLastPeriod = -1;
    Sonavi::CScaler m_scaler;
};

} // namespace Replora
