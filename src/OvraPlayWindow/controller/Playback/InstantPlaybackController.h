#pragma once

#include "OvraPlayWindow/controller/Playback/BaseCameraWithSearchController.h"

namespace OvraPlayWindow {

/// Searches a span of a camera's records and plays them, with one call.
class CInstantPlaybackController : public CBaseCameraWithSearchController
{
    Q_OBJECT

public:
    /// `pMenu` may be null.
    explicit CInstantPlaybackController(CPlaybackMenuManager* pMenu, QObject* pParent = nullptr);
    ~CInstantPlaybackController() override;

    /// Drops the request before it, of which no failure is signalled. True means that the search
    /// runs. A null camera changes nothing.
    bool StartInstantPlayback(QWidget* pPlayWnd, ovraclient::ICamera* pCamera, time_t tBegin,
                              time_t tEnd, time_t tStart);
    bool SearchCameraFiles(ovraclient::ICamera* pCamera, time_t tBegin, time_t tEnd,
                           QWidget* pPlayWnd);
    /// Also ends a search, so that nothing starts afterwards.
    void StopInstantPlayback();
    void Clear() override;

    /// Valid until the next start, stop or `Clear`.
    void GetPlaybackFiles(std::vector<Replora::CPlaybackFile*>& vcFiles) const;
    void GetPlaybackLabelFiles(std::vector<Replora::CPlaybackFile*>& vcFiles) const;
    /// False while searching, opening and playing in reverse.
    bool IsInstantPlaybacking() const { return IsSequencePlaybacking(); }
    bool IsSearching() const;

signals:
    void SignalSearchCameraFileFailed();
    void SignalSignalStartPlaybackFailed();
    // For an owner that adds a tag search; the controller itself emits none of the three.
    void SignalSearchLabelFileComplete();
    void SignalInsertLabelFile(uint uIndex);
    void SignalDeleteLabelFile(uint uIndex);
    /// Records were found and are about to be played.
    void SignalSearchFileSucc();

private:
    void OnSearchFileSucc();
    void OnOpeningOutcome(const CPlaybackRemoteEvent& event);
    void OnCameraSkylumePlay(int iType, int iErrorModule, int iErrorCode);

    time_t m_tStart = 0;
    bool m_bAwaitingPicture = false;
};

} // namespace OvraPlayWindow
