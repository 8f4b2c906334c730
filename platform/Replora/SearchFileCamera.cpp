/*
 * Searches a camera's records in a span of time and turns each hit into the file type of its kind.
 * The search runs as a job that can be stopped, and its files can afterwards be summed up in
 * bytes. For a cloud camera it also names a session after the search's number, which lasts until
 * it is freed.
 */
#include "Replora/SearchFileCamera.h"

#include "Sonavi/MediaError.h"
#include "Sonavi/Report.h"
#include "ovraclient/Camera.h"

#include <QDateTime>
#include <QFileInfo>

namespace Replora {

using Sonavi::Recording;
namespace MediaCode = Sonavi::MediaCode;

namespace {

std::unique_ptr<CPlaybackFile> MakeFile(const Recording& record)
{
    // A record without a path is named after its file's begin in local time, not after the clipped
    // begin, so the name does not depend on the searched span.
    const QString strName =
        record.strPath.empty()
            ? QDateTime::fromSecsSinceEpoch(record.tFileBegin).toString("yyyyMMdd-hhmmss")
            : QFileInfo(QString::fromStdString(record.strPath)).fileName();
    const std::string name = strName.toStdString();
    switch (record.iKind) {
    case FileKind::DvrContinuous:
        return std::make_unique<CDVRContinuousFile>(record, name);
    case FileKind::NasContinuous:
        return std::make_unique<CNASContinuousFile>(record, name);
    case FileKind::NvrContinuous:
        return std::make_unique<CNVRContinuousFile>(record, name);
    case FileKind::Skylume:
        return std::make_unique<CSkylumeFile>(record, name);
    // Other kinds get the plain type, which still reports the record's own kind.
    default:
        return std::make_unique<CPlaybackFile>(record, name);
    }
}

// A search for locked records or for ATM information matches nothing, whatever the record type.
bool Matches(const Recording& record, const SearchCameraRecordFilesParam& param)
{
    return (param.iRecordType == RecordType::All || param.iRecordType == record.iRecordType)
           && param.enumLockedType != LockedType::Locked
           && param.enumATMInfoType == ATMInfoType::None;
}

} // namespace

bool CSearchFileCamera::SearchRecordFiles(const SearchCameraRecordFilesParam& param)
{
    const auto pMedia = param.pCamera ? param.pCamera->GetMedia() : nullptr;
    if (!pMedia || param.tEnd < param.tBegin)
        return Sonavi::Fail(MediaCode::InvalidParameter);

    // The job holds its own copies of the media pointer and the parameters, so it does not rely on
    // the caller's.
    Start(*param.pCamera, [pMedia, param](const Sonavi::CStopToken& stop, Files& files) {
        std::vector<Recording> vcRecords;
        const int iError = pMedia->FindRecordings(param.tBegin, param.tEnd, stop, vcRecords);
        for (Recording& record : vcRecords) {
            record.tBegin = std::max(record.tBegin, param.tBegin);
            record.tEnd = std::min(record.tEnd, param.tEnd);
            // Clipping may leave nothing: searching 150-300, a record of 100-200 becomes 150-200,
            // while one of 100-150 shrinks to no length and is dropped.
            if (record.tBegin < record.tEnd && Matches(record, param))
                files.push_back(MakeFile(record));
        }
        return iError;
    });
    Sonavi::ReportCommand(
        Camera(), "search-records",
        {{"begin", static_cast<qint64>(param.tBegin)}, {"end", static_cast<qint64>(param.tEnd)}});
    const bool bCloud = Camera().nDeviceType == ovraclient::DeviceType::Cloud;
    m_strSession = bCloud ? "playback-" + std::to_string(GetSearchID()) : "";
    return true;
}

std::uint64_t CSearchFileCamera::CalculateTotalSizeByTime(std::time_t tBegin,
                                                          std::time_t tEnd) const
{
    std::vector<CPlaybackFile*> vcFiles;
    GetFiles(vcFiles);
    std::uint64_t uBytes = 0;
    for (const CPlaybackFile* pFile : vcFiles) {
        const Recording& record = pFile->GetRecording();
        const std::time_t tFrom = std::max(record.tBegin, tBegin),
                          tTo = std::min(record.tEnd, tEnd);
        // Estimated from the data rate: a record of 100-200 s at 500 bytes a second, asked for
        // 150-400 s, adds 50 times 500, or 25,000 bytes.
        if (tFrom < tTo)
            uBytes += (tTo - tFrom) * record.uBytesPerSecond;
    }
    return uBytes;
}

void CSearchFileCamera::FreeSession()
{
    // The name is emptied in the same step, so a second call reports nothing.
    if (!std::exchange(m_strSession, {}).empty())
        Sonavi::ReportCommand(Camera(), "free-session");
}

} // namespace Replora
