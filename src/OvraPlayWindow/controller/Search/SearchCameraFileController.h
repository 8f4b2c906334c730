#pragma once

#include "OvraPlayWindow/controller/Search/AbstractSearchFileController.h"
#include "Replora/SearchFileCamera.h"

namespace OvraPlayWindow {

/// Searches one camera's records over a span of time.
class CSearchCameraFileController : public CAbstractSearchFileController
{
    Q_OBJECT

public:
    static constexpr time_t NoTime = -1;

    explicit CSearchCameraFileController(QObject* pParent = nullptr);
    /// Frees no cloud session.
    ~CSearchCameraFileController() override;

    /// True means that the search runs. A null camera changes nothing.
    bool SearchRecordFiles(ovraclient::ICamera* pCamera, time_t tBegin, time_t tEnd);
    bool SearchRecordFilesByCondition(ovraclient::ICamera* pCamera, time_t tBegin, time_t tEnd,
                                      int iRecordType, int iATMInfoType, const QString& strATMInfo,
                                      int iTradeType, unsigned int uTradeAmount);
    /// Repeats the search on a second searcher, with the same signals, for a second cloud session.
    bool SearchAuxRecordFiles();

    quint64 CalculateTotalSizeByTime(time_t tBegin, time_t tEnd) const override;
    QString GetSearchFailedText() const override;
    /// Whether a found record touches the span.
    bool IsRecordInTimeSpan(time_t tBegin, time_t tEnd) const;
    ovraclient::CameraStruct GetCameraStruct() const { return m_struCamera; }
    time_t GetBeginTime() const { return m_tBegin; }

    std::string GetSkylumeSession() const { return m_strSkylumeSession; }
    std::string GetAuxSkylumeSession() const { return m_strAuxSkylumeSession; }
    void FreeSkylumeSession();
    void FreeAuxSkylumeSession();

    static Replora::TradeType::Type ToReploraTradeType(int iTradeType);

private:
    void ForgetRequest() override;
    void KeepRequest(const ovraclient::ICamera& camera, time_t tBegin, time_t tEnd);
    Replora::SearchCameraRecordFilesParam MakeParam(ovraclient::ICamera* pCamera,
                                                    int iStream) const;
    Replora::CSearchFileCamera& Searcher() const;

    ovraclient::CameraStruct m_struCamera;
    time_t m_tBegin = NoTime;
    time_t m_tEnd = NoTime;
    std::string m_strSkylumeSession;
    std::unique_ptr<Replora::CSearchFileCamera> m_pAuxSearchFile;
    std::string m_strAuxSkylumeSession;
};

} // namespace OvraPlayWindow
