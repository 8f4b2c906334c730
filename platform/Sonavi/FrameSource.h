#pragma once

#include "Sonavi/Frame.h"

namespace Sonavi {

/// Pictures in the order of their times. What answers an int answers a `MediaCode`; `StreamEnded`
/// follows the last picture.
class IFrameSource
{
public:
    virtual ~IFrameSource() = default;

    virtual int Open() = 0;
    virtual int Read(Frame& frame) = 0;
    /// The next key picture from `earliest` on, without decoding what lies before it. `Read` may
    /// follow only after a `SeekKey`.
    virtual int ReadKey(Frame& frame, Millis earliest) = 0;
    /// Goes to the last key picture that is not later than `time`, or else to the first.
    virtual void SeekKey(Millis time) = 0;
    /// The time up to which pictures were read or passed over.
    virtual Millis GetReadTime() const = 0;
};

} // namespace Sonavi
