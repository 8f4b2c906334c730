#pragma once

#include "Replora/PlaybackObserver.h"
#include "Replora/PlaybackParam.h"
#include "Replora/PlayerControl.h"
#include "Sonavi/CameraMedia.h"
#include "Sonavi/Job.h"
#include "Sonavi/ObserverableWrap.h"
#include "Sonavi/PlayBase.h"

namespace Replora {

/// Plays a list of records in a widget, across their boundaries and gaps. The flags have changed
/// when a call returns; the notifications follow.
class CBasePlayback
    : public Sonavi::CPlayBase,
      public Sonavi::CObserverableWrap<CPlaybackObserver, &CPlaybackObserver::OnPlaybackNotify>,
      private IPlayerSink,
      private Sonavi::IMediaObserver
{
public:
    ~CBasePlayback() override;

    /// Also ends a clip and the sound. With `bFailed` it is notified as that failure.
    void StopPlayback(bool bFailed = false, int iErrorModule = 0, int iErrorCode = 0);

    /// Accepted, but not yet playing.
    bool IsAbortToPlayback() const { return m_enumState == State::Opening; }
    bool IsPlaybacking() const { return m_enumState == State::Playing; }
    bool IsSequencePlaybacking() const { return IsPlaybacking() && !m_param.bReverse; }
    bool IsReversePlaybacking() const { return IsPlaybacking() && m_param.bReverse; }
    bool IsConvertPlaybacking() const { return IsPlaybacking() && m_param.bConvert; }
    bool IsPause() const { return IsPlaybacking() && m_enumMode == Mode::Pause; }
    bool IsFrame() const { return IsPlaybacking() && m_enumMode == Mode::Frame; }

    /// One step of `Speed`; refused beyond its ends.
    bool Fast() { return SetSpeedTo(GetPlaybackSpeed() + 1); }
    bool Slow() { return SetSpeedTo(GetPlaybackSpeed() - 1); }
    bool SetSpeedTo(int iSpeed);
    int GetPlaybackSpeed() const { return m_iSpeed; }
    /// Out of pause and single frames, and back to normal speed.
    bool Normal();
    bool Pause(bool bPause);
    /// Shows the next picture and holds it.
    bool Frame();

    /// The time being played; -1 when there is none.
    std::time_t GetOSDTime() const;
    /// 0 unless playing.
    int GetStreamHandle() const { return IsPlaybacking() ? GetPlayPort() + 1 : 0; }
    /// The `FileKind` of the record being played; `None` unless playing.
    int GetCurrentFileType() const;
    bool IsGetStreamFromNAS() const;
    bool GetPTZInfo(Sonavi::PTZInfo& struInfo) const;

    /// Writes what is played below "clips/" in the data folder.
    bool StartClips();
    void StopClips();
    bool IsClips() const;

    bool OpenSound();
    void CloseSound();
    bool IsOpenSound() const { return m_bSound; }
    bool SetVolume(std::uint16_t uVolume);
    std::uint16_t GetVolume() const { return m_uVolume; }

    /// Shows the picture in a further widget, or ends that. `uIndex` is not 0.
    bool DisplayOnAnotherWindow(unsigned int uIndex, QWidget* pWindow, bool bEnable);
    bool Rotate(Sonavi::Rotation enumRotation);
    bool ReisterPlaybackThermometricDataFun(int iPort, Sonavi::ThermometricDataFun pfnData,
                                            void* pUser)
    {
        return RegisterThermometricDataFun(iPort, pfnData, pUser);
    }

    /// Smart play: the spans of interest play as usual, the rest is hurried through or skipped. It
    /// ends with the playback.
    bool SetSmartPlayControl(const std::vector<TimeSpan>& vcSpans);
    void CancelSmartPlayControl();
    bool SetSmartPlayControlMode(SmartPlayMode enumMode);
    bool SetSmartPlayControlSpeed(int iSpeed);
    /// Jumps to one of the spans.
    bool SetPlaySmartFileIndex(unsigned int uIndex);

protected:
    struct StartParam : PlaybackParam
    {
        bool bReverse = false;
    };

    CBasePlayback();

    bool Start(QWidget& window, const ovraclient::ICamera& camera,
               std::vector<Sonavi::Recording> vcRecordings, const StartParam& param);
    /// Refused unless playing.
    bool Seek(std::time_t tTime);

private:
    enum class State { Idle, Opening, Playing };
    enum class Mode { Play, Pause, Frame };

    void OnPlayerFrame(const Sonavi::Frame& frame, int iFile, bool bShow) override;
    void OnPlayerEvent(PlaybackCode enumCode) override;
    void OnPlayerEnded(PlaybackCode enumCode, int iErrorModule, int iErrorCode) override;
    void OnMediaEvent(const Sonavi::MediaEvent& event) override;

    /// Runs `change` under the lock and wakes the player; refused unless playing.
    bool Command(const char* pCommand, const QJsonObject& fields,
                 const std::function<void(PlayerOrders&)>& change);
    bool SetMode(const char* pCommand, Mode enumMode, PlaybackCode enumCode);
    void End(PlaybackCode enumCode, int iErrorModule = 0, int iErrorCode = 0);
    void Notify(PlaybackCode enumCode, int iErrorModule = 0, int iErrorCode = 0,
                const Sonavi::VideoFileInfo& struFile = {});

    std::unique_ptr<Sonavi::CJob<IPlayerSink>> m_pJob;
    std::shared_ptr<CPlayerControl> m_pControl;
    std::vector<Sonavi::Recording> m_vcRecordings;
    StartParam m_param;
    Mode m_enumMode = Mode::Play;
    std::uint16_t m_uVolume = 0x8000;

    /// Held while the state changes and its notification is queued, so that both keep one order.
    std::recursive_mutex m_mutex;
    std::atomic<State> m_enumState = State::Idle;
    std::atomic<int> m_iSpeed = Speed::Normal;
    std::atomic<int> m_iFile = -1;
    std::atomic<bool> m_bSound = false;
    QSize m_pictureSize;
};

} // namespace Replora
