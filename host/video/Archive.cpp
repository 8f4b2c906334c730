/*
 * Lists the records that touch a span of time, either made up from the clock or taken from the
 * files of a folder. For a folder, List sorts the files by the start time in their names,
 * GetUsualLength finds the typical step between them, and FindInFolder opens just those whose
 * length the step leaves in doubt. Times are whole seconds since 1970 throughout.
 */
#include "host/video/Archive.h"

#include "Sonavi/Decoder.h"

#include <QDateTime>
#include <QDirIterator>
#include <QRegularExpression>

#include <algorithm>

namespace Host::Archive {

using Sonavi::Recording;
namespace RecordType = Sonavi::RecordType;

namespace {

constexpr std::time_t Hour = 3600;
constexpr std::time_t Day = 24 * Hour;
constexpr std::time_t SimulatedLength = Hour / 2;
constexpr std::uint64_t SimulatedBytesPerSecond = 256 * 1024;
constexpr int SimulatedTypes[] = {RecordType::Schedule, RecordType::Motion,   RecordType::Schedule,
                                  RecordType::Manual,   RecordType::Schedule, RecordType::Alarm,
                                  RecordType::Command};

/// A segment is cut at a key picture and named in whole seconds, so its length varies by this much.
constexpr std::time_t Tolerance = 2;
/// So few files are all opened: it costs nothing, and finds every gap.
constexpr std::ptrdiff_t FewFiles = 8;

struct Segment
{
    std::time_t tStart;
    QString strPath;

    bool operator<(const Segment& other) const { return tStart < other.tStart; }
};

std::optional<std::time_t> ParseStart(const QString& strName)
{
    // Takes fourteen digits with at most one other character between the fields, or ten digits in
    // a row. The digit guards at both ends keep it from cutting a start time out of a longer
    // number, such as a serial number of twenty digits.
    static const QRegularExpression pattern(
        R"((?<!\d)(?:(\d{4})\D?(\d\d)\D?(\d\d)\D?(\d\d)\D?(\d\d)\D?(\d\d)|(\d{10}))(?!\d))"
        R"(.*\.(?:mp4|m4v|mov|mkv|webm|ts|flv|avi|nut)$)",
        QRegularExpression::CaseInsensitiveOption);
    constexpr int EpochGroup = 7;
    const QRegularExpressionMatch match = pattern.match(strName);
    if (!match.hasMatch())
        return std::nullopt;
    if (match.capturedLength(EpochGroup) > 0)
        return match.capturedRef(EpochGroup).toLongLong();
    const auto field = [&](int iGroup) { return match.capturedRef(iGroup).toInt(); };
    const QDate date(field(1), field(2), field(3));
    const QTime time(field(4), field(5), field(6));
    // The pattern checks digits only, so month 13 or hour 25 gets this far and the file is passed
    // over.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time).toSecsSinceEpoch();
}

std::vector<Segment> List(const QString& strFolder)
{
    std::vector<Segment> vcSegments;
    for (QDirIterator it(strFolder, QDir::Files); it.hasNext();) {
        // The iterator must step first: fileName speaks of the entry that next has just returned.
        const QString strPath = it.next();
        if (const std::optional<std::time_t> start = ParseStart(it.fileName()))
            vcSegments.push_back({*start, strPath});
    }
    std::sort(vcSegments.begin(), vcSegments.end());
    return vcSegments;
}

/// The median time from one file to the next; 0 with a single file.
std::time_t GetUsualLength(const std::vector<Segment>& vcSegments)
{
    std::vector<std::time_t> vcSteps;
    for (std::size_t i = 1; i < vcSegments.size(); ++i)
        vcSteps.push_back(vcSegments[i].tStart - vcSegments[i - 1].tStart);
    std::sort(vcSteps.begin(), vcSteps.end());
    // Takes the lower middle of an even count. Steps of 60, 60 and 300 give 60, so a single long
    // gap does not shift the usual length.
    return vcSteps.empty() ? 0 : vcSteps[(vcSteps.size() - 1) / 2];
}

/// A file that is still being written, or was never closed, names no length but ends when it was
/// last changed. Where copying has spoilt that time, it keeps the usual length.
std::time_t GuessLength(const Segment& segment, std::time_t tUsual)
{
    const std::time_t tWritten =
        QFileInfo(segment.strPath).lastModified().toSecsSinceEpoch() - segment.tStart;
    // A file changed before its start, or more than a day after it, has a time that says nothing
    // about its length.
    return tWritten >= 0 && tWritten <= Day ? tWritten : tUsual;
}

/// A file that cannot be read has a length too, so that playing it says what is wrong.
std::time_t ReadLength(const Segment& segment, std::time_t tUsual, const Sonavi::CStopToken& stop)
{
    const auto times = Sonavi::ReadFileTimes(segment.strPath.toStdString(), stop);
    // Rounds to the nearest second: 59.6 s become 60. The minimum of 1 below keeps a very short
    // file listed and the later division by the length valid.
    const std::time_t tLength = times ? (times->duration + Sonavi::Second / 2) / Sonavi::Second
                                      : GuessLength(segment, tUsual);
    return std::max<std::time_t>(tLength, 1);
}

} // namespace

std::vector<Recording> FindSimulated(std::time_t tBegin, std::time_t tEnd, std::time_t tNow)
{
    std::vector<Recording> vcRecords;
    // Starts at the half hour in which the day began, so the pieces keep their borders as tNow
    // moves on. With tNow 100000 the day begins at 13600 and the first file at 12600; tBegin is
    // then raised to 13600.
    for (std::time_t t = (tNow - Day) / SimulatedLength * SimulatedLength; t < tNow;) {
        // The first piece that would reach into the last hour runs on to tNow. With tNow 100000
        // that is the piece from 95400, as 97200 lies beyond 96400.
        const bool bLast = t + SimulatedLength > tNow - Hour;
        Recording record;
        record.tFileBegin = t;
        record.tBegin = std::max(t, tNow - Day);
        record.tEnd = bLast ? tNow : t + SimulatedLength;
        record.uBytesPerSecond = SimulatedBytesPerSecond;
        // The type depends on the start time alone, so a piece keeps it from call to call: 93600 /
        // 1800 is 52, and 52 % 7 is 3, which is Manual. The last piece keeps the default type.
        if (!bLast)
            record.iRecordType = SimulatedTypes[t / SimulatedLength % std::size(SimulatedTypes)];
        if (record.tEnd > tBegin && record.tBegin <= tEnd)
            vcRecords.push_back(record);
        t = record.tEnd;
    }
    return vcRecords;
}

std::vector<Recording> FindInFolder(const QString& strFolder, std::time_t tBegin, std::time_t tEnd,
                                    const Sonavi::CStopToken& stop)
{
    const std::vector<Segment> vcSegments = List(strFolder);
    const std::time_t tUsual = GetUsualLength(vcSegments);
    const auto firstAfter = [&](std::time_t tTime) {
        return std::upper_bound(vcSegments.begin(), vcSegments.end(), Segment{tTime, {}});
    };
    const auto itEnd = firstAfter(tEnd);
    auto it = firstAfter(tBegin);
    // The file that started at or before tBegin may still reach into the span, so the search steps
    // back to it.
    if (it != vcSegments.begin())
        --it;
    const bool bFew = itEnd - it <= FewFiles;

    std::vector<Recording> vcRecords;
    // Compares with < because a span whose end lies before its beginning can put itEnd before it.
    // Once stopped, the function returns what it has found so far.
    for (; it < itEnd && !stop.IsStopped(); ++it) {
        const bool bLast = it + 1 == vcSegments.end();
        std::time_t tLength = bLast ? 0 : it[1].tStart - it->tStart;
        if (bLast || bFew || std::abs(tLength - tUsual) > Tolerance) {
            const std::time_t tRead = ReadLength(*it, tUsual, stop);
            // A read length counts only where it leaves a gap of more than a second. If the next
            // file starts after 300 s and this one holds 60, it ends at 60; if it holds 299, it is
            // taken to last the full 300.
            if (bLast || tRead + 1 < tLength)
                tLength = tRead;
        }
        // Of two files with the same start the earlier in the list gets length 0 and is dropped,
        // which also keeps the division below from dividing by zero.
        if (tLength == 0 || it->tStart + tLength <= tBegin)
            continue;
        Recording& record = vcRecords.emplace_back();
        record.tBegin = record.tFileBegin = it->tStart;
        record.tEnd = it->tStart + tLength;
        record.strPath = it->strPath.toStdString();
        record.uBytesPerSecond = QFileInfo(it->strPath).size() / tLength;
    }
    return vcRecords;
}

} // namespace Host::Archive
