#include "OvraPlayWindow/controller/Search/SearchCameraFileController.h"

#include "ovraclient/Camera.h"

#include <algorithm>

using namespace Replora;
using ovraclient::ICamera;

namespace OvraPlayWindow {

CSearchCameraFileController::CSearchCameraFileController(QObject* pParent)
    : CAbstractSearchFileController(std::make_unique<CSearchFileCamera>(), pParent)
{}

CSearchCameraFileController::~CSearchCameraFileController()
{
    StopObserving();
    if (m_pAuxSearchFile)
        m_pAuxSearchFile->SyncUnregisterObserver(this);
    Clear();
}

bool CSearchCameraFileController::SearchRecordFiles(ICamera* pCamera, time_t tBegin, time_t tEnd)
{
    if (!pCamera)
        return false;
    KeepRequest(*pCamera, tBegin, tEnd);
    const bool bAccepted =
        Searcher().SearchRecordFiles(MakeParam(pCamera, m_struCamera.nSearchStream));
    m_strSkylumeSession = Searcher().GetSkylumeSession();
    return FollowSearch(*pCamera, bAccepted);
}

bool CSearchCameraFileController::SearchRecordFilesByCondition(
    ICamera* pCamera, time_t tBegin, time_t tEnd, int iRecordType, int iATMInfoType,
    const QString& strATMInfo, int iTradeType, unsigned int uTradeAmount)
{
    if (!pCamera)
        return false;
    KeepRequest(*pCamera, tBegin, tEnd);
    SearchCameraRecordFilesParam param = MakeParam(pCamera, m_struCamera.nConditionSearchStream);
    param.iRecordType = iRecordType;
    param.enumATMInfoType = ATMInfoType::Type(iATMInfoType);
    param.strATMInfo = strATMInfo.toStdString();
    param.enumTradeType = ToReploraTradeType(iTradeType);
    param.uTradeAmount = uTradeAmount;
    return FollowSearch(*pCamera, Searcher().SearchRecordFiles(param));
}

bool CSearchCameraFileController::SearchAuxRecordFiles()
{
    ICamera* pCamera = GetCamera();
    if (!pCamera)
        return false;
    if (!m_pAuxSearchFile) {
        m_pAuxSearchFile = std::make_unique<CSearchFileCamera>();
        m_pAuxSearchFile->RegisterObserver(this);
    }
    const bool bAccepted =
        m_pAuxSearchFile->SearchRecordFiles(MakeParam(pCamera, m_struCamera.nSearchStream));
    if (bAccepted)
        FollowAuxSearch(m_pAuxSearchFile->GetSearchID());
    m_strAuxSkylumeSession = m_pAuxSearchFile->GetSkylumeSession();
    return bAccepted;
}

quint64 CSearchCameraFileController::CalculateTotalSizeByTime(time_t tBegin, time_t tEnd) const
{
    return Searcher().CalculateTotalSizeByTime(tBegin, tEnd);
}

QString CSearchCameraFileController::GetSearchFailedText() const
{
    return tr("Failed to search file.");
}

bool CSearchCameraFileController::IsRecordInTimeSpan(time_t tBegin, time_t tEnd) const
{
    std::vector<CPlaybackFile*> vcFiles;
    GetFiles(vcFiles);
    return std::any_of(vcFiles.begin(), vcFiles.end(), [&](const CPlaybackFile* pFile) {
        const auto holds = [&](time_t t) {
            return pFile->GetFileBegTime() <= t && t <= pFile->GetFileEndTime();
        };
        return holds(tBegin) || holds(tEnd)
               || (tBegin <= pFile->GetFileBegTime() && pFile->GetFileEndTime() <= tEnd);
    });
}

void CSearchCameraFileController::FreeSkylumeSession()
{
    Searcher().FreeSession();
    m_strSkylumeSession.clear();
}

void CSearchCameraFileController::FreeAuxSkylumeSession()
{
    if (m_pAuxSearchFile)
        m_pAuxSearchFile->FreeSession();
    m_strAuxSkylumeSession.clear();
}

TradeType::Type CSearchCameraFileController::ToReploraTradeType(int iTradeType)
{
    const bool bKnown = iTradeType >= TradeType::First && iTradeType <= TradeType::Last;
    return bKnown ? TradeType::Type(iTradeType) : TradeType::All;
}

void CSearchCameraFileController::ForgetRequest()
{
    m_struCamera = {};
    m_tBegin = m_tEnd = NoTime;
}

void CSearchCameraFileController::KeepRequest(const ICamera& camera, time_t tBegin, time_t tEnd)
{
    Clear();
    m_struCamera = camera.GetCameraStruct();
    m_tBegin = tBegin;
    m_tEnd = tEnd;
}

SearchCameraRecordFilesParam CSearchCameraFileController::MakeParam(ICamera* pCamera,
                                                                    int iStream) const
{
    namespace Stream = ovraclient::Stream;
    return {pCamera, m_tBegin, m_tEnd, iStream == Stream::Sub ? Stream::Sub : Stream::Main};
}

CSearchFileCamera& CSearchCameraFileController::Searcher() const
{
    return static_cast<CSearchFileCamera&>(SearchFile());
}

} // namespace OvraPlayWindow
