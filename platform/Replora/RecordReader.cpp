/*
 * Walks through a sorted list of records and returns one step at a time: a picture, a gap between
 * records or the end. The cursor says where to go on, and one source at a time is open, for the
 * present record. Forwards, pictures come straight from it; backwards, a stretch is decoded into a
 * backlog and given out from its end. Seek has to come before the first Next, which otherwise
 * finds no record.
 */
#include "Replora/RecordReader.h"

#include "Replora/SceneSource.h"
#include "Sonavi/Decoder.h"
#include "Sonavi/MediaError.h"

#include <algorithm>

namespace Replora {

using namespace Sonavi;

namespace {

/// Reverse play keeps so many decoded pixels: 48 pictures of 1080p.
constexpr std::int64_t BacklogPixels = 100'000'000;

} // namespace

CRecordReader::CRecordReader(const std::vector<Recording>& vcRecords, const ICameraMedia& media,
                             const CStopToken& stop, bool bReverse, bool bSubStream)
    : m_vcRecords(vcRecords),
      m_media(media),
      m_stop(stop),
      m_bReverse(bReverse),
      m_bSubStream(bSubStream)
{}

void CRecordReader::Seek(Millis time)
{
    // With records of 0-10 s and 20-30 s, a seek to 15 s goes forwards to the begin of the second
    // and backwards to the end of the first.
    const auto itAfter =
        std::find_if(m_vcRecords.begin(), m_vcRecords.end(), [&](const Recording& record) {
            return m_bReverse ? record.tBegin * Second >= time : record.tEnd * Second > time;
        });
    const int iRecord = std::clamp<int>(itAfter - m_vcRecords.begin() - (m_bReverse ? 1 : 0), 0,
                                        m_vcRecords.size() - 1);
    if (std::exchange(m_iRecord, iRecord) != iRecord)
        m_pSource.reset();
    // Backwards the cursor is an exclusive limit, so 1 ms more lets in the picture at the time
    // itself.
    m_cursor = std::clamp(m_bReverse ? time + 1 : time, GetBegin(), GetEnd());
    m_bMustSeek = true;
    m_backlog.clear();
    m_bAnyPicture = false;
    m_iError = MediaCode::None;
}

CRecordReader::Step CRecordReader::Next(std::optional<Millis> hurryTo)
{
    if (!HasRecord())
        return {Step::Kind::End, m_cursor};
    if (!m_pSource && !OpenRecord())
        return LeaveRecord();
    const Frame frame = m_bReverse ? ReadBackwards(hurryTo) : ReadForwards(hurryTo);
    if (!frame)
        return LeaveRecord();

    m_cursor = m_bReverse ? frame.time : frame.time + 1;
    m_bAnyPicture = true;
    m_iError = MediaCode::None;
    return {Step::Kind::Picture, frame.time, frame};
}

bool CRecordReader::HasRecord() const
{
    return m_iRecord >= 0 && m_iRecord < static_cast<int>(m_vcRecords.size());
}

Millis CRecordReader::GetBegin() const
{
    return m_vcRecords[m_iRecord].tBegin * Second;
}

Millis CRecordReader::GetEnd() const
{
    // Never before the begin, since std::clamp in Seek needs its limits in order.
    return std::max(m_vcRecords[m_iRecord].tEnd * Second, GetBegin());
}

bool CRecordReader::OpenRecord()
{
    const Recording& record = m_vcRecords[m_iRecord];
    const Millis origin = record.strPath.empty() ? GetBegin() : record.tFileBegin * Second;
    if (record.strPath.empty()) {
        m_pSource = std::make_unique<CSceneSource>(m_media, m_bSubStream, origin);
    } else {
        m_pSource =
            std::make_unique<CDecoder>(record.strPath, m_stop, CDecoder::Purpose::Playback, origin);
    }
    // A file may begin before the span to be played: if it starts at 100 s and the cursor is at
    // 130 s, the source has to seek first.
    m_bMustSeek = m_cursor > origin;
    if (const int iError = m_pSource->Open()) {
        NoteError(iError);
        m_pSource.reset();
    }
    return m_pSource != nullptr;
}

Frame CRecordReader::ReadForwards(std::optional<Millis> hurryTo)
{
    // A file's name gives only whole seconds, so one that others follow plays to its very end.
    const bool bToFileEnd = !m_vcRecords[m_iRecord].strPath.empty()
                            && m_iRecord + 1 < static_cast<int>(m_vcRecords.size());
    if (!hurryTo && m_bMustSeek)
        m_pSource->SeekKey(m_cursor);
    m_bMustSeek = hurryTo.has_value();

    Frame frame;
    // The seek goes to a key picture, which may lie before the cursor. The pictures up to the
    // cursor are decoded because later ones build on them, and then dropped.
    do {
        const int iError = hurryTo ? m_pSource->ReadKey(frame, std::max(*hurryTo, m_cursor))
                                   : m_pSource->Read(frame);
        if (iError != MediaCode::None) {
            NoteError(iError);
            return {};
        }
    } while (frame.time < m_cursor);
    return bToFileEnd || frame.time < GetEnd() ? frame : Frame();
}

Frame CRecordReader::ReadBackwards(std::optional<Millis> hurryTo)
{
    // Exclusive as well: hurrying to 3000 with the cursor at 5000 gives 3001. Pictures from the
    // limit on are dropped, among them the one given out last.
    const Millis limit = hurryTo ? std::min(m_cursor, *hurryTo + 1) : m_cursor;
    while (!m_backlog.empty() && m_backlog.back().time >= limit)
        m_backlog.pop_back();
    if (m_backlog.empty() && limit > GetBegin())
        FillBacklog(limit, hurryTo.has_value());
    return m_backlog.empty() ? Frame() : m_backlog.back();
}

/// Pictures decode only forwards, from a key picture on.
void CRecordReader::FillBacklog(Millis limit, bool bKeyOnly)
{
    m_pSource->SeekKey(limit - 1);
    Frame frame;
    do {
        const int iError = bKeyOnly ? m_pSource->ReadKey(frame, 0) : m_pSource->Read(frame);
        if (iError != MediaCode::None) {
            NoteError(iError);
            return;
        }
        if (frame.time >= GetBegin() && frame.time < limit)
            m_backlog.push_back(frame);
        const std::int64_t iPixels =
            std::int64_t(frame.GetSize().width()) * frame.GetSize().height();
        // A 1080p picture has 2,073,600 pixels, so the 49th pushes out the oldest. That one lies
        // farthest from the cursor and is decoded again by a later fill.
        if (m_backlog.size() > 1 && std::int64_t(m_backlog.size()) * iPixels > BacklogPixels)
            m_backlog.pop_front();
    } while (!bKeyOnly && frame.time < limit);
}

CRecordReader::Step CRecordReader::LeaveRecord()
{
    // What a hurried reader has passed over takes its time too; what the file lacks does not.
    if (m_pSource) {
        m_cursor = m_bReverse ? GetBegin()
                              : std::max(m_cursor, std::min(m_pSource->GetReadTime(), GetEnd()));
    }
    m_pSource.reset();
    m_backlog.clear();
    m_iRecord += m_bReverse ? -1 : 1;
    if (!HasRecord())
        return {Step::Kind::End, m_cursor};
    const Millis resume = m_bReverse ? GetEnd() : GetBegin();
    // The cursor moves to the next record while the step keeps the old place, so the player can
    // take the difference out of its clock.
    return {Step::Kind::Gap, std::exchange(m_cursor, resume), {}, resume};
}

// Once a picture has come since the last seek, errors no longer count: a playback that has shown
// something ends as finished, not failed.
void CRecordReader::NoteError(int iError)
{
    if (!m_bAnyPicture && iError != MediaCode::StreamEnded)
        m_iError = iError;
}

} // namespace Replora
