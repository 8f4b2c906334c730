#include "OvraPlayWindow/controller/LiveView/LiveViewController.h"

#include "Fundix/Error.h"
#include "Fundix/Log.h"
#include "Fundix/TimeUtil.h"
#include "OvraPlayWindow/controller/Common/CameraFacts.h"
#include "OvraPlayWindow/controller/Common/SnapshotDialogs.h"
#include "QPX/Runtime.h"
#include "Sonavi/PlayLocalFile.h"
#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientController.h"
#include "Strativa/SystemStatusMonitor.h"
#include "Tesselkit/Text.h"

#include <QDateTime>
#include <QPointer>

using namespace ovraclient;
using namespace OvraPlayWindow;
using Strativa::ClientController;
using Strativa::InformationMgr;
using Tesselkit::ConvertToUnicode;

namespace {

constexpr char LogTag[] = "LiveView";

/// Where the last `cMark` of the file's own name stands; without one, the end of the path.
std::size_t FindInFileName(const std::string& strPath, char cMark)
{
    const std::size_t uFound = strPath.find_last_of({cMark, '/', '\\'});
    return uFound != std::string::npos && strPath[uFound] == cMark ? uFound : strPath.size();
}

std::string WithTimes(std::string strPath, std::time_t tBegin, std::time_t tEnd)
{
    using Fundix::TimeUtil::ToShortDateTimeString;
    return strPath.insert(FindInFileName(strPath, '_'),
                          '_' + ToShortDateTimeString(tBegin) + '_' + ToShortDateTimeString(tEnd));
}

} // namespace

bool CLiveViewController::Snapshot(ICamera* pCamera)
{
    if (!TakeSnapshot(pCamera))
        return false;
    AnnounceSnapshot(*pCamera, m_pPreview->GetLastSnapshotPath());
    return true;
}

bool CLiveViewController::CustomSnapshot()
{
    ICamera* pCamera = GetPreviewCamera();
    if (!TakeSnapshot(pCamera))
        return false;

    const QPointer<QObject> pAlive = this;
    const std::optional<std::string> path = CSnapshotDialogs::Rename(
        m_pParent, tr("Custom Snapshot"), m_pPreview->GetLastSnapshotPath());
    if (!path || !pAlive)
        return false;
    m_pPreview->SetLastSnapshotPath(*path);
    AnnounceSnapshot(*pCamera, *path);
    return true;
}

bool CLiveViewController::EMailSnapshot()
{
    ICamera* pCamera = GetPreviewCamera();
    return Snapshot(pCamera)
           && ClientController()->CheckOtherOperRight(Right::SendEmail, m_pParent,
                                                      ShowNoPrivilegeWay::Message)
           && CSnapshotDialogs::Email(m_pParent, pCamera->GetName(),
                                      m_pPreview->GetLastSnapshotPath());
}

bool CLiveViewController::PrintSnapshot()
{
    ICamera* pCamera = GetPreviewCamera();
    if (!Snapshot(pCamera))
        return false;
    const std::string strPath = m_pPreview->GetLastSnapshotPath();
    CSnapshotDialogs::Print(m_pParent, pCamera->GetName(), strPath,
                            CSnapshotDialogs::GetCreateTime(strPath));
    return true;
}

bool CLiveViewController::TakeSnapshot(ICamera* pCamera)
{
    if (!CheckCameraRight(Right::Snapshot, pCamera, m_pParent))
        return false;
    if (!Strativa::SystemStatusMonitor()->IsSnapshotSpaceEnough()) {
        InformationMgr()->ShowInfoAtRightBottomANDAddEvent(
            QObject::tr("The disk free space is not enough."), m_pParent);
        return false;
    }
    return m_pPreview->Snapshot() || ShowFailure(pCamera, tr("Snapshot failed."));
}

void CLiveViewController::AnnounceSnapshot(const ICamera& camera, const std::string& strPath)
{
    InformationMgr()->ShowSnapshotAtScreenRightBottom(ConvertToUnicode(strPath), m_pParent);
    ClientController()->WriteSnapshotLog(LogType::LiveSnapshot, camera.GetCameraStruct(), strPath);
}

bool CLiveViewController::StartRecord()
{
    const ICamera* pCamera = GetPreviewCamera();
    if (!CheckCameraRight(Right::Record, pCamera, m_pParent))
        return false;
    m_struRecordedCamera = pCamera->GetCameraStruct();
    return IsRecord() || m_pPreview->StartRecord()
           || ShowFailure(pCamera, QObject::tr("start recording failed."));
}

void CLiveViewController::SetRecordFinishFileState(const CLiveViewEvent& event)
{
    const ICamera* pCamera = FindCamera(event.GetCameraID());
    const CameraStruct struCamera = pCamera ? pCamera->GetCameraStruct() : m_struRecordedCamera;
    if (struCamera.nCameraID != event.GetCameraID())
        return;

    const std::string strOldPath = event.GetText();
    Sonavi::CPlayLocalFile player;
    if (!player.StartPlay(strOldPath)) {
        FUNDIX_LOG_ERROR(LogTag, "Failed to open the recording, path: " + strOldPath);
        return;
    }
    const std::time_t tBegin = player.GetFileBeginTime();
    const std::time_t tEnd = player.GetFileEndTime();
    const std::string strPath = WithTimes(strOldPath, tBegin, tEnd);
    const std::string strPicture = strPath.substr(0, FindInFileName(strPath, '.')) + ".jpg";
    if (!player.SnapshotByCBFunc(strPicture)) {
        const QString strRecord = QString::asprintf(
            "Failed to SnapshotByCBFunc, module: %d, code: %d, path: %s",
            Fundix::Error::GetLastErrorModule(), Fundix::Error::GetLastError(), strPicture.c_str());
        FUNDIX_LOG_ERROR(LogTag, strRecord.toStdString());
    }
    player.StopPlay();
    if (!QPX_RenameFile(strOldPath.c_str(), strPath.c_str()))
        return;

    const std::time_t tNow = std::time(nullptr);
    ClientController()->WriteVideoLog(LogType::RecordStarted, std::exchange(m_tRecordStart, tNow),
                                      struCamera, strPath, strPicture, tBegin, tEnd);
    ClientController()->WriteVideoLog(LogType::RecordStopped, tNow, struCamera, strPath, strPicture,
                                      tBegin, tEnd);
    InformationMgr()->ShowInformationAtScreenRightBottom(ConvertToUnicode(strPath), m_pParent,
                                                         true);
    emit SignalRecordFinishFileState();
}
