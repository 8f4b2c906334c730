#pragma once

#include "OvraPlayWindow/ui/Playback/BasePlaybackDisplayWnd.h"

#include <cstdint>

namespace ovraclient {
class ICamera;
}

namespace OvraPlayWindow {

class CPlaybackRemoteEvent;

/// The pane in which a play window plays a camera's records around a moment. It owns its
/// `CInstantPlaybackController`; should that be gone, queries answer false or 0.
class CInstantPlaybackDisplayWnd : public CBasePlaybackDisplayWnd
{
    Q_OBJECT

public:
    /// The menu may be null.
    CInstantPlaybackDisplayWnd(CPlaybackMenuManager* pPlaybackMenu, QWidget* pParent);
    /// Ends a playback without a signal.
    ~CInstantPlaybackDisplayWnd() override;

    /// Ends what ran, searches the records of the span and plays from `tmPlay`. The outcome is
    /// `SignalPlaybackStarted` or `SignalStartPlaybackFailed`; the latter may come twice, and has
    /// come already when this answers false.
    bool StartInstantPlayback(ovraclient::ICamera* pCamera, time_t tmBegin, time_t tmEnd,
                              time_t tmPlay);
    /// Also ends a search.
    void StopInstantPlayback();
    /// Only while it plays forwards.
    bool IsInstantPlaybacking() const;
    bool IsSupportReversePlayback() const;
    void SetPlaybackTime(time_t tmTime);

    bool GetPictureSize(unsigned int& uWidth, unsigned int& uHeight);
    int GetPlaybackSpeed() const;
    bool IsClips() const;
    bool Snapshot();

    bool IsOpenSound() const;
    bool OpenSound();
    void CloseSound();
    std::uint16_t GetVolume() const;
    bool SetVolume(std::uint16_t uVolume);

signals:
    void SignalStartPlaybackFailed();
    void SignalPlaybackStopped();
    void SignalPlaybackStarted();
    void SignalPlaySpeedChanged(int iSpeed);
    void SignalSoundChanged(bool bOpen);
    void SignalSoundValueChanged(uint uValue);
    void SignalSoundEnable(bool bEnable);
    void SignalRecordChanged(bool bRecord);
    /// The picture has another size.
    void SignalScaleTypeChanged();
    /// A cloud camera's failure; one of them asks for the stream key, as the next signal does.
    void SignalSkylumePlayException(int iErrorModule, int iErrorCode);
    void SignalSkylumeStreamKeyInput();

private:
    void OnPlaybackEvent(const CPlaybackRemoteEvent& eventPlayback);
    void OnHideAllAction();
};

} // namespace OvraPlayWindow
