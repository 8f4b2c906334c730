#pragma once

#include "Cartolane/ui/preview/BasePreviewDlg.h"

#include <QDateTime>

namespace Cartolane {

/// One camera, live or played back, in one of two sizes or maximised. Closing it stops the video
/// and brings it back to the small size. When the client deletes its camera, a live view closes it
/// and a playback runs on, with no camera.
class CEmapPreviewDlg : public CBasePreviewDlg
{
    Q_OBJECT

public:
    enum ShowMode : int { Cif = 0, FourCif = 1, Maximised = 2 };

    static constexpr QSize CifSize{354, 320};
    static constexpr QSize FourCifSize{706, 608};
    /// How long before the given time a playback begins.
    static constexpr int PlaybackLeadSeconds = 30;

    explicit CEmapPreviewDlg(QWidget* pParent = nullptr);

    // After a start that answers false the dialog shows nothing and has no camera.
    /// A live view of this camera that already runs is left alone.
    bool StartPreview(ID idCamera);
    /// True once the search for the records has begun.
    bool StartPlayback(ID idCamera, const QDateTime& time);

    /// Ends whatever runs, and forgets the camera.
    void StopAndReset();

    /// Also while the stream is lost.
    bool IsPreview() const;
    bool IsPlaybacking() const;
    /// Either of the two, or a playback that is about to begin.
    bool HasVideo() const { return m_bPlaybackPending || IsPreview() || IsPlaybacking(); }
    /// `InvalidID` for none.
    ID GetCameraId() const { return m_uCameraID; }

    void SetShowMode(ShowMode enumMode);

signals:
    /// Emitted before the video is stopped.
    void SignalWindowClosed();

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void OnCameraRemoved(ID idCamera) override;
    void OnCifBtnClicked() { SetShowMode(Cif); }
    void On4CifBtnClicked() { SetShowMode(FourCif); }
    void OnShowMax() { SetShowMode(Maximised); }
    void OnShowNormal() { SetShowMode(m_iShowMode); }
    void OnUpdateTitleStyle();
    /// Takes the camera on after a start, or cleans up after a failed one.
    bool FinishStart(ID idCamera, bool bStarted);

    QToolButton* m_pBtnCIF;
    QToolButton* m_pBtn4CIF;
    QToolButton* m_pMaxBtn;
    QToolButton* m_pNormalBtn;
    CStreamPlayWindow* m_pPlayWindow = nullptr;
    ID m_uCameraID = ovraclient::InvalidID;
    /// From the request until the window shows the playback, or falls back to live view.
    bool m_bPlaybackPending = false;
    /// The size to which a maximised dialog returns.
    ShowMode m_iShowMode = Cif;
};

} // namespace Cartolane
