/*
 * Draws a simulated camera's pictures on a fixed time grid instead of decoding a file.
 */
#include "Replora/SceneSource.h"

#include "Sonavi/CameraMedia.h"
#include "Sonavi/MediaError.h"

namespace Replora {

using namespace Sonavi;

int CSceneSource::Open()
{
    return MediaCode::None;
}

int CSceneSource::Read(Frame& frame)
{
    frame = Frame::FromImage(m_media.DrawScene(m_next, m_bSubStream), m_next);
    m_next += FrameInterval;
    return frame ? MediaCode::None : MediaCode::BadData;
}

int CSceneSource::ReadKey(Frame& frame, Millis earliest)
{
    // Rounds up to the grid: with an interval of 40, an earliest time of 90 gives 120.
    if (earliest > m_next)
        SeekKey(earliest + FrameInterval - 1);
    return Read(frame);
}

void CSceneSource::SeekKey(Millis time)
{
    m_next = time - time % FrameInterval;
}

} // namespace Replora
