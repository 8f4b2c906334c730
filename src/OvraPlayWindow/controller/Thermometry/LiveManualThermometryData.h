#pragma once

#include "Sarnic/SarnicSDK.h"

#include <QMap>
#include <QObject>
#include <QPolygon>

#include <mutex>
#include <vector>

namespace ovraclient {
class ICamera;
}

/// Streams, adds and deletes the measuring rules that the operator places on a thermal camera's
/// picture. The rules live on the device. The signals are emitted on the object's thread, and none
/// of a link arrives after that link was closed.
class CLiveManualThermometryData : public QObject
{
    Q_OBJECT

public:
    struct LiveManualStruct
    {
        SARNIC_MANUAL_THERMOMETRY struThermometry{};
        /// In the pixels of the video; one point for a point rule.
        QPolygon polygonRegion;
    };

    /// The kinds of `ManualTherData`; the menu's items have the same values.
    enum DrawnKind : int { NothingDrawn = 0, PointDrawn = 2, RegionDrawn = 3 };

    CLiveManualThermometryData();
    ~CLiveManualThermometryData() override;

    void SetVideoSize(int iWidth, int iHeight);

    /// Closes an open link first.
    bool StartManualThermometry(ovraclient::ICamera* pCamera);
    /// False when no link was open.
    bool StopManualThermometry();
    /// Whether the last start succeeded; a stop does not change it.
    bool IsStarted() const { return m_bStarted; }
    /// Always true.
    bool ClearRules();

    /// Sends a rule that was drawn in the pixels of the video. It comes back through the link.
    bool ManualTherData(float fStartX, float fStartY, float fEndX, float fEndY, int iKind,
                        ovraclient::ICamera* pCamera);
    /// One point or four corners, as fractions of the picture. Needs an open link.
    bool SetManualRule(ovraclient::ICamera* pCamera, const std::vector<SARNIC_POINT>& vcPoints);
    bool DeleteRule(ovraclient::ICamera* pCamera, int iRuleID);
    /// Sends a record as it is, but for its size and channel; one that is not enabled removes its
    /// rule. Needs no link.
    bool WriteRule(ovraclient::ICamera* pCamera, SARNIC_MANUAL_THERMOMETRY& struRule);
    /// The SDK's code for the last command that the device refused.
    std::uint32_t LastError() const { return m_dwLastError; }

    static void RemoteConfigCallback(std::uint32_t uType, void* pBuffer, std::uint32_t uLength,
                                     void* pUserData);
    /// Takes one record of the link, on any thread.
    void HandleConfigData(const void* pBuffer, std::uint32_t uLength);

signals:
    /// The rules of a finished batch that have a shape, by id.
    void SignalManualThermometryRect(
        QMap<int, CLiveManualThermometryData::LiveManualStruct> mapLiveManualStruct);
    /// All of the device's rules; empty when it has none.
    void
    SignalManualThermometryData(std::vector<SARNIC_MANUAL_THERMOMETRY> vcManualThermometryData);
    /// The rule is about to be deleted.
    void SignalManualThermometryCancelID(int iRuleID);

private:
    using Rules = std::vector<SARNIC_MANUAL_THERMOMETRY>;

    struct Batch
    {
        Rules vcRules;
        QMap<int, LiveManualStruct> mapShapes;
    };

    /// Leaves none pending; the caller holds the lock.
    Batch TakePendingBatch();
    void Deliver(const Batch& batch, unsigned uClearCount);
    bool CheckResult(bool bSucceeded);

    long m_lRemoteConfigHandle = Sarnic::InvalidHandle;
    std::uint32_t m_dwLastError = 0;
    bool m_bStarted = false;

    /// Guards what the link's thread uses: the members below.
    std::mutex m_mutex;
    int m_iVideoWidth = 0;
    int m_iVideoHeight = 0;
    // The batch that is being received.
    Rules m_vcPendingData;
    QMap<int, LiveManualStruct> m_mapLiveManualStruct;
    unsigned m_uClearCount = 0;
};

Q_DECLARE_METATYPE(SARNIC_MANUAL_THERMOMETRY)
Q_DECLARE_METATYPE(CLiveManualThermometryData::LiveManualStruct)
