#pragma once

#include "OvraPlayWindow/controller/Draw/ZoomRegion.h"
#include "OvraPlayWindow/ui/PTZ/OnScreen/ThermometryRuleOverlay.h"
#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControlWnd.h"

#include <QPointer>

#include <atomic>
#include <mutex>

class CLiveViewMenuMgr;

/// Turns the mouse over a play window's live video into requests, which leave it as signals, and
/// draws the marks that go with them. Positions are those of the video widget. Only `Draw` may be
/// called on another thread; no signal is emitted under the lock that it takes.
class COnScreenPtzController : public QObject
{
    Q_OBJECT

public:
    enum class Mode {
        Off = 0,
        WindowPtz = 1,
        EZoom = 2,
        Position3D = 3,
        ManualTrack = 4,
        BallLinkage = 5,
        Thermometry = 6,
    };
    Q_ENUM(Mode)

    /// What a press does in `Mode::Thermometry`: the menu's item, less one. Deleting is the play
    /// window's work.
    enum class ThermometryType { Off = -1, Delete = 0, Point = 1, Region = 2 };

    /// The menu manager may be null.
    COnScreenPtzController(QWidget* pPlayWindow, CLiveViewMenuMgr* pMenuMgr);

    /// Off leaves the current mode, whichever is named.
    void SetMode(Mode enumMode, bool bOn);
    Mode GetMode() const { return m_enumMode; }
    /// The mode to enter again at the next start of a preview, if it is restorable.
    void SetLastMode(Mode enumMode) { m_enumLastMode = enumMode; }
    Mode GetLastMode() const { return m_enumLastMode; }
    static bool IsRestorableMode(Mode enumMode);

    /// May be null.
    void SetPtzControlWnd(CPTZControlWnd* pPanel);

    void SetVideoSize(int iWidth, int iHeight) { m_sizeVideo = {iWidth, iHeight}; }
    void SetVideoRect(const QRect& rcVideo);
    /// The part of the video that takes presses: what the tool bar leaves free.
    void SetActiveRect(const QRect& rcActive) { m_rcActive = rcActive; }
    void SetOverControls(bool bOver) { m_bOverControls = bOver; }

    // For the left button. `cursor` is left alone where the mode has none of its own.
    void HandleMousePress(const QPoint& pos, QCursor& cursor);
    void HandleMouseMove(const QPoint& pos, QCursor& cursor, bool bLeftButtonHeld);
    void HandleMouseRelease(const QPoint& pos);
    /// Stops the move that the button holds, if any, when its release may never arrive.
    void ReleaseHeldMove();
    void UpdateCursor(const QPoint& pos, QCursor& cursor);

    // One step of the wheel; `ApplyEZoomRegion` then announces the result.
    void DigitalZoomIn(const QPoint& pos);
    void DigitalZoomOut(const QPoint& pos);
    void ApplyEZoomRegion();

    /// For the engine's draw callback.
    void Draw(HDC hDC) const;

    void SetManualThermometryData(const std::vector<SARNIC_MANUAL_THERMOMETRY>& vcRules);
    /// Emits the rules as shapes.
    void DrawManualThermometryRegions();
    /// While false, rules that arrive are not kept.
    void SetManualThermometryShown(bool bShown) { m_bRulesShown = bShown; }
    /// While false, no rules are emitted as shapes, and `Draw` draws them instead.
    void SetManualThermometryEnabled(bool bEnabled) { m_bRuleShapesEnabled = bEnabled; }
    void SetManualThermometryType(ThermometryType enumType) { m_enumThermometryType = enumType; }
    void SetDeletedRuleID(int iRuleID) { m_iDeletedRuleID = iRuleID; }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

signals:
    /// Every stop names `Up`, whichever direction was started.
    void SignalOnScreenPtzCtrl(CPTZControlWnd::PtzControlType enumCommand, bool bStop,
                               bool bNeedJudge3DPTZAbility);
    /// Fractions of the picture; (1, 1, 0, 0) stands for all of it.
    void SignalEZoomCtrl(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);
    /// From 0 to 255.
    void Signal3DPosition(int iXStart, int iYStart, int iXEnd, int iYEnd);
    void SignalRestoreMouseCursor();
    /// Fractions of the picture.
    void SignalManualTrack(float fStartX, float fStartY, float fEndX, float fEndY);
    void SignalBallLinkage(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    /// In pixels; `iType` is a `CLiveManualThermometryData::DrawnKind`.
    void SignalManualTherData(float fStartX, float fStartY, float fEndX, float fEndY, int iType);
    /// All that is to be drawn over the video.
    void SignalDrawDigitalZoom(QVector<Sonavi::Sharp> vssharp);

public slots:
    void OnPTZCtrlWndClose();
    void On3DPositionChange(bool bOpen);
    void OnManualTrackChange(bool bOpen);

private:
    using Zone = CPTZControlWnd::PtzControlType;

    /// A mark there is out of sight.
    static constexpr QPoint OffScreen{-26, -26};

    /// What the pointer has marked on the picture.
    struct Drag
    {
        QPoint ptStart = OffScreen;
        QPoint ptEnd = OffScreen;
        /// A press was taken and the button is still down.
        bool bActive = false;
    };

    void AnnounceMode(bool bOn);
    void LeaveMode();
    void OnPanelModeChange(Mode enumMode, bool bOpen);
    void SetDrag(const Drag& drag);
    QCursor GetModeCursor() const;

    Zone GetZoneAt(const QPoint& pos) const;
    void StartZonePtz();
    void ReleaseWindowPtz();
    void StopWindowPtz();
    void ReleaseTarget(const Drag& drag);
    void ReleaseThermometry(const Drag& drag, const QPoint& pos);

    bool TakesWheelAt(const QPoint& pos) const;
    bool IsLargeEnough(const OvraPlayWindow::ZoomRegion& region) const;
    QRect MapDragToFrameRect(const Drag& drag) const;
    /// Tells the menu; switching off also brings the whole picture back.
    void SwitchEZoom(bool bOn);
    void ReleaseEZoom(const Drag& drag);
    void ResetEZoom();
    void UpdateZoomRect();

    void ShowDot();
    void ShowFrame();
    void ShowMark(const Sonavi::Sharp& mark);

    QWidget* const m_pPlayWindow;
    QPointer<CLiveViewMenuMgr> m_pMenuMgr;
    QPointer<CPTZControlWnd> m_pPanel;
    Mode m_enumLastMode = Mode::Off;

    QSize m_sizeVideo{0, 0};
    QRect m_rcVideo;
    QRect m_rcActive;
    bool m_bOverControls = false;

    Zone m_enumZone = Zone::None;
    bool m_bWindowPtzMoving = false;
    /// Since the press; auto pan is no direction.
    bool m_bDirectionStarted = false;

    OvraPlayWindow::ZoomRegion m_zoomRegion;
    /// The same in the pixels of the video.
    QRect m_rcZoom;

    ThermometryType m_enumThermometryType = ThermometryType::Off;
    int m_iDeletedRuleID = -1;
    bool m_bRulesShown = true;
    std::atomic<bool> m_bRuleShapesEnabled = false;
    OvraPlayWindow::Shapes m_vcRuleShapes;

    /// Held by `Draw`, and while the members below are written.
    mutable std::mutex m_mutex;
    Mode m_enumMode = Mode::Off;
    Drag m_drag;
    bool m_bPointerInside = false;
    CThermometryRuleOverlay m_rules;
};
