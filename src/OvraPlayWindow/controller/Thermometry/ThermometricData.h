#pragma once

#include "Sonavi/Thermometry.h"

#include <QMap>
#include <QObject>
#include <QPolygon>

#include <atomic>
#include <mutex>

/// The temperatures of one rule, rounded to one decimal; 0 where its kind has no such value.
struct TemperatureInfoStruct
{
    float fMaxTemperature = 0;
    float fMinTemperature = 0;
    float fAverageTemperature = 0;
    float fTemperatureDiff = 0;
    float fCurrentTemperature = 0;
    /// See `Sonavi::TemperatureUnit`.
    int iUnit = 0;
    /// There is nothing to show: all values are 0, or one is no number.
    bool bInvalid = true;
    /// See `Sonavi::RuleKind`.
    int iRuleType = 0;
};

/// Keeps the last block of measurements that came with a thermal camera's pictures.
class CThermometricData : public QObject
{
    Q_OBJECT

public:
    CThermometricData();

    /// Counts from the next block on.
    void SetVideoSize(int iWidth, int iHeight);
    /// May be called on the engine's thread. An empty block leaves no data and emits nothing.
    void ParseThermometricData(const void* pData, int iLength);
    /// `iSlot` is a key of the signal's map.
    TemperatureInfoStruct GetTemperatureInfo(int iSlot) const;
    /// Forgets the block; polygons that are still on their way are not delivered.
    void Clear();

signals:
    /// The rules of a block by slot, in the pixels of the video. Emitted on the object's thread.
    void SignalRealRect(QMap<int, QPolygon> mapRects);

private:
    QMap<int, QPolygon> MakePolygons() const;

    mutable std::mutex m_mutex;
    Sonavi::ThermometryBlock m_struBlock{};
    int m_iVideoWidth = 0;
    int m_iVideoHeight = 0;
    std::atomic<unsigned> m_uClearCount{0};
};
