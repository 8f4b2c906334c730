#pragma once

#include "OvraPlayWindow/controller/Event/SearchFileEvent.h"
#include "Replora/BaseSearchFile.h"

#include <QObject>

namespace OvraPlayWindow {

/// Runs a searcher of the playback library and turns its notifications into signals on the GUI
/// thread: `SignalSearchFileStart`, one of failed, succeeded and interrupted, and then
/// `SignalSearchFileComplete`. A search that `Clear` or the next search has dropped signals nothing
/// more.
class CAbstractSearchFileController : public QObject, public Replora::CSearchObserver
{
    Q_OBJECT

public:
    ~CAbstractSearchFileController() override;

    virtual void InterruptSearch();
    virtual void ClearFiles();
    /// False and empty while searching. The files are valid until `Clear` or the next search.
    virtual bool GetFiles(std::vector<Replora::CPlaybackFile*>& vcFiles) const;
    /// Drops the search, its files and its camera.
    virtual void Clear();
    /// In bytes.
    virtual quint64 CalculateTotalSizeByTime(time_t tBegin, time_t tEnd) const = 0;
    virtual QString GetSearchFailedText() const = 0;

    bool IsSearching() const { return m_bSearching; }
    /// Null before a search, after `Clear`, and once the client has deleted it. Do not keep it.
    ovraclient::ICamera* GetCamera() const;

signals:
    void SignalAboutToClearSearch();
    void SignalClearSearch();
    void SignalSearchFileStart();
    void SignalSearchFileFailed();
    void SignalSearchFileSucc();
    void SignalSearchFileInterrupt();
    void SignalSearchFileComplete();
    /// `iType` is a `Replora::CPlaybackCamera::SkylumePlay`.
    void SignalSkylumePlay(int iType, int iErrorModule, int iErrorCode);
    /// Emitted on the searcher's thread.
    void SignalSearchFileEvent(const OvraPlayWindow::CSearchFileEvent& eventSearchFile);

protected:
    CAbstractSearchFileController(std::unique_ptr<Replora::CBaseSearchFile> pSearchFile,
                                  QObject* pParent);

    Replora::CBaseSearchFile& SearchFile() const { return *m_pSearchFile; }
    /// Waits for a notification in flight. Each derived destructor begins with it.
    void StopObserving();

    /// Takes the searcher's answer to a request; a refusal looks like a search that has failed.
    bool FollowSearch(const ovraclient::ICamera& camera, bool bAccepted);
    /// Lets the notifications of a further searcher's search through as well.
    void FollowAuxSearch(unsigned int uSearchID) { m_uAuxSearchID = uSearchID; }
    /// A step of `Clear`.
    virtual void ForgetRequest() {}
    void ShowLastError(const ovraclient::ICamera& camera, const QString& strOperation);

private:
    static constexpr unsigned int NoSearch = 0;

    void OnSearchNotify(const Param& param) override;
    void OnSearchFileEvent(const CSearchFileEvent& event);

    const std::unique_ptr<Replora::CBaseSearchFile> m_pSearchFile;
    bool m_bSearching = false;
    ID m_idCamera = ovraclient::InvalidID;
    unsigned int m_uSearchID = NoSearch;
    unsigned int m_uAuxSearchID = NoSearch;
};

} // namespace OvraPlayWindow
