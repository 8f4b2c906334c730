#pragma once

#include "Sonavi/FrameSource.h"
#include "Sonavi/StopToken.h"

#include <optional>

namespace Sonavi {

/// The pictures of a file or of any address that FFmpeg opens. No call outlasts its deadline or a
/// stop. Nothing of the address gets into an error.
class CDecoder : public IFrameSource
{
public:
    enum class Purpose {
        /// Few threads, as each holds a picture back.
        Live,
        /// Many threads, for seeking and fast play.
        Playback,
    };

    /// `origin` is the time that the first picture gets.
    CDecoder(std::string strAddress, const CStopToken& stop, Purpose enumPurpose,
             Millis origin = 0);
    ~CDecoder() override;

    int Open() override;
    int Read(Frame& frame) override;
    int ReadKey(Frame& frame, Millis earliest) override;
    void SeekKey(Millis time) override;
    Millis GetReadTime() const override;

    /// A file, or something else whose end is no loss.
    bool IsFinite() const;

private:
    struct State;

    bool Receive(Frame& frame);

    const std::string m_strAddress;
    const Purpose m_enumPurpose;
    const Millis m_origin;
    const std::unique_ptr<State> m_pState;
};

struct FileTimes
{
    Millis duration = 0;
    /// Of the first picture, if the file says so.
    std::optional<Millis> creation;
};

/// Reads the head of a video file, without decoding. Empty when it is none or has no length.
std::optional<FileTimes> ReadFileTimes(const std::string& strPath, const CStopToken& stop);

} // namespace Sonavi
