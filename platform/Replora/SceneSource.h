#pragma once

#include "Sonavi/FrameSource.h"

namespace Sonavi {
class ICameraMedia;
}

namespace Replora {

/// The past of a simulated camera: it has no end, and every picture is a key picture.
class CSceneSource : public Sonavi::IFrameSource
{
public:
    CSceneSource(const Sonavi::ICameraMedia& media, bool bSubStream, Sonavi::Millis start)
        : m_media(media), m_bSubStream(bSubStream), m_next(start)
    {}

    int Open() override;
    int Read(Sonavi::Frame& frame) override;
    int ReadKey(Sonavi::Frame& frame, Sonavi::Millis earliest) override;
    void SeekKey(Sonavi::Millis time) override;
    Sonavi::Millis GetReadTime() const override { return m_next; }

private:
    const Sonavi::ICameraMedia& m_media;
    const bool m_bSubStream;
    Sonavi::Millis m_next;
};

} // namespace Replora
