#pragma once

#include "Sonavi/CameraMedia.h"
#include "host/site/Guarded.h"
#include "host/video/Scene.h"
#include "host/video/ThermalSensor.h"

#include <atomic>
#include <chrono>

namespace Host {

class CCamera;
class CDeviceClock;
class CJsonNode;
class CPtzMotion;

/// A camera's video: real where the site file names a source or a folder, and else simulated. It
/// keeps nothing of the camera, which it may outlive. Any thread may use it.
class CCameraMedia final : public Sonavi::ICameraMedia
{
public:
    enum class PreviewRefusal { None, Once, Always };

    struct SearchBehaviour
    {
        bool bFailing = false;
        /// A search that is waiting ends its wait when this is shortened.
        std::chrono::seconds delay{0};
    };

    /// Reads the video keys of the camera's entry in the site file.
    CCameraMedia(const CJsonNode& node, const CCamera& camera);

    void SetName(const std::string& strName);
    void SetStoredKey(const std::string& strKey);
    void SetOnline(bool bOnline) { m_bOnline = bOnline; }
    void SetSearchBehaviour(const SearchBehaviour& behaviour);
    void RefusePreview(PreviewRefusal enumRefusal) { m_enumPreviewRefusal = enumRefusal; }
    void RefuseSound(bool bRefuse) { m_bSoundRefused = bRefuse; }
    /// Only a thermal camera sees it.
    void SetFire(bool bFire) { m_bFire = bFire; }
    void Announce(const Sonavi::MediaEvent& event);

    bool IsOnline() const override { return m_bOnline; }
    KeyState GetKeyState() const override { return m_enumKeyState; }
    Sonavi::Millis Now() const override;
    bool AcceptPreviewStart() override;
    bool HasSound() const override { return !m_bSoundRefused; }
    std::string GetLiveAddress(bool bSubStream) const override;
    QImage DrawScene(Sonavi::Millis time, bool bSubStream) const override;
    int FindRecordings(std::time_t tBegin, std::time_t tEnd, const Sonavi::CStopToken& stop,
                       std::vector<Sonavi::Recording>& vcRecordings) const override;
    std::optional<Sonavi::ThermalReading> GetThermalReading(Sonavi::Millis time) const override;
    std::optional<float> GetTemperatureAt(Sonavi::Millis time, const QPointF& pt) const override;
    std::optional<Sonavi::PTZInfo> GetPose(Sonavi::Millis time) const override;

private:
    /// What the host changes while it runs, under one lock.
    struct Settable
    {
        QString strName;
        SearchBehaviour search;
    };

    PtzPose GetPoseAt(Sonavi::Millis time) const;
    SearchBehaviour GetSearchBehaviour() const;

    const std::string m_strSource;
    const std::string m_strSubSource;
    const QString m_strRecordings;
    const int m_iFileKind;
    const bool m_bCashDevice;
    const std::string m_strEncryptionKey;
    const Scene m_scene;
    const ThermalSensor m_sensor;
    const bool m_bRadiometric;
    const std::shared_ptr<const CPtzMotion> m_pMotion;
    const std::shared_ptr<const CDeviceClock> m_pClock;

    CGuarded<Settable> m_settable;
    std::atomic<KeyState> m_enumKeyState;
    std::atomic<bool> m_bOnline = true;
    std::atomic<bool> m_bFire = false;
    std::atomic<PreviewRefusal> m_enumPreviewRefusal = PreviewRefusal::None;
    std::atomic<bool> m_bSoundRefused = false;
};

} // namespace Host
