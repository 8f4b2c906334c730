#pragma once

#include "Sonavi/FrameSource.h"
#include "Sonavi/Recording.h"

#include <deque>
#include <optional>
#include <vector>

namespace Sonavi {
class CStopToken;
class ICameraMedia;
} // namespace Sonavi

namespace Replora {

/// Walks through the pictures of a list of records, forwards or backwards. A file that cannot be
/// read is a gap.
class CRecordReader
{
public:
    struct Step
    {
        enum class Kind { Picture, Gap, End };

        Kind enumKind = Kind::End;
        /// When it is due.
        Sonavi::Millis time = 0;
        Sonavi::Frame frame = {};
        /// Where the records go on after a gap.
        Sonavi::Millis resume = 0;
    };

    /// The records are sorted and not empty. Everything given must outlive the reader.
    CRecordReader(const std::vector<Sonavi::Recording>& vcRecords,
                  const Sonavi::ICameraMedia& media, const Sonavi::CStopToken& stop, bool bReverse,
                  bool bSubStream);

    /// The next picture will be the one at `time`, or the nearest on the way.
    void Seek(Sonavi::Millis time);
    /// With `hurryTo`, the first key picture from that time on.
    Step Next(std::optional<Sonavi::Millis> hurryTo);

    /// The index of the record that the last picture came from.
    int GetRecord() const { return m_iRecord; }
    /// Why there was no picture at all since the last seek; 0 if there was, or nothing failed.
    int GetError() const { return m_iError; }

private:
    bool HasRecord() const;
    Sonavi::Millis GetBegin() const;
    Sonavi::Millis GetEnd() const;
    bool OpenRecord();
    Sonavi::Frame ReadForwards(std::optional<Sonavi::Millis> hurryTo);
    Sonavi::Frame ReadBackwards(std::optional<Sonavi::Millis> hurryTo);
    void FillBacklog(Sonavi::Millis limit, bool bKeyOnly);
    Step LeaveRecord();
    void NoteError(int iError);

    const std::vector<Sonavi::Recording>& m_vcRecords;
    const Sonavi::ICameraMedia& m_media;
    const Sonavi::CStopToken& m_stop;
    const bool m_bReverse;
    const bool m_bSubStream;

    int m_iRecord = -1;
    std::unique_ptr<Sonavi::IFrameSource> m_pSource;
    /// Forwards the next picture lies at or after it, backwards before it.
    Sonavi::Millis m_cursor = 0;
    /// The source's decoder does not stand at the cursor.
    bool m_bMustSeek = false;
    /// Backwards: the pictures just before the cursor, oldest first.
    std::deque<Sonavi::Frame> m_backlog;
    bool m_bAnyPicture = false;
    int m_iError = 0;
};

} // namespace Replora
