#pragma once

#include "OvraPlayWindow/ui/Bar/StreamPlayToolBar.h"

#include <QFrame>
#include <QPointer>

#include <ctime>

namespace Tesselkit {
class CMultiTimeSlider;
}

namespace OvraPlayWindow {

class CBasePlayDisplayWnd;
class CInstantPlaybackController;

/// The strip at the bottom of a play window: the tool bar and, in playback, a time slider above it
/// that shows the records, follows the play time and seeks. A successful search switches it to
/// playback; its owner switches it back.
class CStreamPlayStateBarSupportTimeSlider : public QFrame
{
    Q_OBJECT

public:
    /// The menus and the display window may be null.
    CStreamPlayStateBarSupportTimeSlider(CLiveViewMenuMgr* pLiveViewMenu,
                                         CPlaybackMenuManager* pPlaybackMenu,
                                         CBasePlayDisplayWnd* pDisplayWnd, QWidget* pParent);

    /// `bReverse`: the camera can be played backwards.
    void SetPlayMode(PlayMode enumMode, bool bReverse);
    /// Refuses every later `SetPlayMode`.
    void FreezePlayMode() { m_bFrozen = true; }
    /// For the present mode and the client's tool-bar setting; may be 0.
    int GetToolBarHeight() const;
    /// Empties the slider and limits it to these days.
    void ChangeTimeRange(const QDate& dateBegin, const QDate& dateEnd);

    bool IsMouseEnterExtend() const { return m_pToolBar->IsMouseEnterExtend(); }
    void SetDoorActionVisible(bool bVisible) { m_pToolBar->SetDoorActionVisible(bVisible); }
    void SetRecordVisible(bool bVisible) { m_pToolBar->SetRecordVisible(bVisible); }
    void SetLockVisible(bool bVisible) { m_pToolBar->SetLockVisible(bVisible); }
    void SetUnlockDoorVisible(bool bVisible) { m_pToolBar->SetUnlockDoorVisible(bVisible); }
    void SetManualThermometryVisible(bool bVisible)
    {
        m_pToolBar->SetManualThermometryVisible(bVisible);
    }
    void SetToolbarStruct(const ToolbarStruct& struToolbar)
    {
        m_pToolBar->SetToolbarStruct(struToolbar);
    }

public slots:
    void OnUpdateTimeSlider(time_t tmPlay);
    void OnStopPlayBack();
    void OnTimeSliderClicked(time_t tmClicked);
    void OnPhasePlaybackFile();

signals:
    void SignalChangedToolBarHeight(int iChangedHeight);
    void SignalToolButtonPressed();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    Tesselkit::CMultiTimeSlider* m_pTimeSlider;
    CStreamPlayToolBar* m_pToolBar;
    PlayMode m_enumMode = PlayMode::LiveView;
    /// The next play time also centres the slider.
    bool m_bFirstUpdate = true;
    bool m_bFrozen = false;
    QPointer<CInstantPlaybackController> m_pController;
};

} // namespace OvraPlayWindow
