#pragma once

#include "OvraPlayWindow/ui/Menu/PlaybackMenuParam.h"
#include "OvraPlayWindow/ui/Playback/BasePlayDisplayWnd.h"

#include <ctime>

struct StremixTransformElement;

namespace OvraPlayWindow {

class CBaseCameraPlaybackController;
class CPlaybackEditTag;
class CPlaybackMenuManager;
class CSearchLabelFileController;
class ISyncPlaybackCoordinator;

/// The pane of a camera's playback. It carries out the choices of the playback menu, and answers
/// the mouse: it turns the panoramic view, steps single frames and tells temperatures. Without a
/// `CBaseCameraPlaybackController` it does nothing.
class CBasePlaybackDisplayWnd : public CBasePlayDisplayWnd
{
    Q_OBJECT

public:
    /// The menu may be null.
    CBasePlaybackDisplayWnd(CPlaybackMenuManager* pPlaybackMenu, QWidget* pParent);

    void SetController(QObject* pController) override;
    /// Null is ignored.
    virtual void SetPlaybackMenu(CPlaybackMenuManager* pPlaybackMenu);
    /// An object that is also an `ISyncPlaybackCoordinator`.
    virtual void SetSyncPlaybackCoordinator(QObject* pCoordinator)
    {
        m_pSyncCoordinator = pCoordinator;
    }

public slots:
    void OnPlaybackDisplayWndSizeChanged();
    void OnPlaybackEagleStateChanged(bool bState);

protected:
    CPlaybackMenuManager* GetPlaybackMenu() const;
    CBaseCameraPlaybackController* CameraController() const;

    bool event(QEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void wheelEvent(QWheelEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;

private:
    using Controller = CBaseCameraPlaybackController;

    // The menu's choices.
    void OnBasePlaybackDisplayMenu(const PlaybackMenuParam& struPlaybackMenuParam);
    /// Asks when the camera cannot play in step with the others. False: do not go on.
    bool LeaveSyncPlayback(Controller& controller);
    /// Null unless it plays the windows in step now.
    ISyncPlaybackCoordinator* RunningCoordinator() const;
    void SetPrecisePosition(Controller& controller, const QDateTime& dtPosition);
    /// Opens the calendar at the moment that plays.
    void OnPrecisePositionAboutToShow();
    void PrintSnapshot(Controller& controller);
    void EmailSnapshot(Controller& controller);
    void SwitchPanoramicView(Controller& controller);
    bool IsSupportFishEyeAndEagle() const;

    // Tags.
    CSearchLabelFileController* LabelController() const;
    void InsertTag(time_t tmTime, const QString& strName);
    void AddCustomTag(Controller& controller);
    void ShowTagEditor();
    void OnAddCustomTag(const QString& strTagTime, const QString& strTagName);
    void OnEditTagActionChanged();
    void OnSetPlaybackTime(time_t tmTime);

    // The mouse.
    void OpenEagleEye();
    void CloseEagleEye();
    void RotateEagleEye(const StremixTransformElement& struStep);
    void ShowTemperatures(Controller& controller, const QPoint& ptPress);

    QPointer<CPlaybackMenuManager> m_pPlaybackMenu;
    QPointer<CPlaybackEditTag> m_pEditTagDlg;
    QPointer<QObject> m_pSyncCoordinator;
    bool m_bEagleEye = false;
    bool m_bDragging = false;
    QPoint m_ptLast;
};

} // namespace OvraPlayWindow
