#include "Sonavi/Recorder.h"

#include "Sonavi/FileWriter.h"
#include "Sonavi/Files.h"
#include "Sonavi/MediaError.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace Sonavi {

CRecorder::CRecorder() = default;

CRecorder::~CRecorder() = default;

bool CRecorder::Start(const char* pFolder, const std::string& strCameraName)
{
    m_strPath = CreateMediaFile(pFolder, strCameraName, ".mp4");
    if (m_strPath.empty())
        return Fail(MediaCode::WriteFailed);
    m_bFailed = false;
    m_position = -1;
    m_bRecording = true;
    return true;
}

bool CRecorder::Write(const Frame& frame)
{
    Millis position = 0;
    if (m_pWriter) {
        const Millis step = frame.bJump ? FrameInterval : std::abs(frame.time - m_lastTime);
        position = m_position + std::max<Millis>(step, 1);
    } else {
        m_pWriter = std::make_unique<CFileWriter>();
        m_bFailed = !m_pWriter->Open(m_strPath, frame);
        m_earliest = m_latest = frame.time;
    }
    m_bFailed = m_bFailed || !m_pWriter->Write(frame, position);
    if (m_bFailed)
        return false;

    m_position = position;
    m_lastTime = frame.time;
    m_earliest = std::min(m_earliest, frame.time);
    m_latest = std::max(m_latest, frame.time);
    return true;
}

CRecorder::Result CRecorder::Stop()
{
    if (!m_bRecording.exchange(false))
        return {};
    Result result;
    result.bFailed = (m_pWriter && !m_pWriter->Close()) || m_bFailed;
    m_pWriter.reset();

    const QString strPath = QString::fromStdString(m_strPath);
    if (m_position < 0) {
        QFile::remove(strPath);
    } else {
        result.file = {m_strPath, QFileInfo(strPath).fileName().toStdString(), m_earliest / Second,
                       m_latest / Second};
    }
    return result;
}

} // namespace Sonavi
