#pragma once

#include "Replora/BasePlayback.h"
#include "Replora/PlaybackFile.h"

#include <QPointer>
#include <QWidget>

namespace Replora {

/// The playback of the records of one of the client's cameras.
class CPlaybackCamera : public CBasePlayback
{
public:
    /// The kinds of `SkylumePlayCallback`.
    enum SkylumePlay : int { SkylumeError = 0, SkylumeStarted = 1, SkylumeStopped = 2 };

    /// Stops what plays. The files are copied. Refused without a window, a camera or a file.
    bool SetParams(QWidget* pWindow, ovraclient::ICamera* pCamera,
                   const std::vector<CPlaybackFile*>& vcFiles);
    /// Stops, and forgets the parameters.
    void DisableParams();
    bool IsEnable() const { return m_pCamera; }
    /// Exchanges the camera for the next start and keeps the files. Ignored without parameters.
    void SetPlaybackCamera(ovraclient::ICamera* pCamera);

    /// Each stops what plays first.
    bool StartSequencePlayback(const PlaybackParam& param);
    bool StartReversePlayback(const PlaybackParam& param);
    /// Seeks; a pause shows the picture found and lasts. When nothing plays, it starts from there.
    /// Refused for a time beyond the last record.
    bool SetPlaybackTime(std::time_t tTime, bool bSync = false, bool bReverse = false);
    bool SetPlaybackByFile(unsigned int uIndex, bool bReverse = false);

    /// The panoramic view for a start that names none.
    void SetEagleEyePlayBackParam(const ovraclient::IAbstractChannel::EagleEyePlayBackStruct& view);

    void SetSkylumeSession(const std::string& strSession) { m_strSession = strSession; }
    /// What the cloud says of the session: an error fails the playback, its stop ends it.
    void SkylumePlayCallback(int iType, int iErrorModule, int iErrorCode);

private:
    bool StartPlayback(PlaybackParam param, bool bReverse);

    QPointer<QWidget> m_pWindow;
    ovraclient::ICamera* m_pCamera = nullptr;
    std::vector<Sonavi::Recording> m_vcFiles;
    ovraclient::IAbstractChannel::EagleEyePlayBackStruct m_struEagleEye;
    bool m_bPanoramic = false;
    std::string m_strSession;
};

} // namespace Replora
