#pragma once

#include "Livora/PreviewObserver.h"
#include "Sonavi/Job.h"

namespace Sonavi {
class ICameraMedia;
struct Frame;
} // namespace Sonavi

namespace Livora {

/// Called on the stream's thread.
class ILiveSink
{
public:
    virtual void OnLiveFrame(const Sonavi::Frame& frame) = 0;
    /// `PictureSizeKnown` when pictures begin or change their size, and else why there are none.
    virtual void OnLiveEvent(PreviewCode enumCode, int iErrorModule, int iErrorCode) = 0;

protected:
    ~ILiveSink() = default;
};

/// Fetches a camera's live pictures for as long as it exists, through every loss of the stream.
class CLiveStream
{
public:
    CLiveStream(ILiveSink& sink, std::shared_ptr<Sonavi::ICameraMedia> pMedia, bool bSubStream,
                bool bCloud);

private:
    Sonavi::CJob<ILiveSink> m_job;
};

} // namespace Livora
