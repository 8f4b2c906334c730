#include "Sonavi/PlayLocalFile.h"

#include "Sonavi/Decoder.h"
#include "Sonavi/Files.h"
#include "Sonavi/MediaError.h"
#include "Sonavi/Scaler.h"
#include "Sonavi/Screen.h"

#include <QDateTime>
#include <QFileInfo>

namespace Sonavi {

struct CPlayLocalFile::OpenFile
{
    Frame first;
    Millis begin = 0;
    Millis duration = 0;
    CScreen screen;
};

CPlayLocalFile::CPlayLocalFile() = default;

CPlayLocalFile::~CPlayLocalFile() = default;

bool CPlayLocalFile::StartPlay(const std::string& strPath, QWidget* pWindow, const std::string&)
{
    StopPlay();
    const QFileInfo file(QString::fromStdString(strPath));
    if (!file.isFile())
        return Fail(MediaCode::FileMissing);

    const std::string strFullPath = file.absoluteFilePath().toStdString();
    const CStopToken never;
    auto pFile = std::make_unique<OpenFile>();
    CDecoder decoder(strFullPath, never, CDecoder::Purpose::Live);
    const std::optional<FileTimes> times = ReadFileTimes(strFullPath, never);
    if (!times || decoder.Open() != MediaCode::None
        || decoder.Read(pFile->first) != MediaCode::None)
        return Fail(MediaCode::BadData);

    pFile->duration = times->duration;
    pFile->begin =
        times->creation.value_or(file.lastModified().toMSecsSinceEpoch() - times->duration);
    if (pWindow) {
        pFile->screen.Open(*pWindow, nullptr);
        pFile->screen.Show(pFile->first);
    }
    m_pFile = std::move(pFile);
    return true;
}

void CPlayLocalFile::StopPlay()
{
    m_pFile.reset();
}

std::time_t CPlayLocalFile::GetFileBeginTime() const
{
    return m_pFile ? m_pFile->begin / Second : -1;
}

std::time_t CPlayLocalFile::GetFileEndTime() const
{
    return m_pFile ? (m_pFile->begin + m_pFile->duration + Second / 2) / Second : -1;
}

bool CPlayLocalFile::SnapshotByCBFunc(const std::string& strPicturePath,
                                      SnapshotType enumType) const
{
    if (!m_pFile)
        return Fail(MediaCode::NotPlaying);
    return SavePicture(CScaler().ToImage(m_pFile->first), strPicturePath, enumType == Bmp)
           || Fail(MediaCode::WriteFailed);
}

} // namespace Sonavi
