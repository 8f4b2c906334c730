/*
 * Turns touches, mouse and wheel into moves of the panoramic view, single frame steps and
 * temperature tips. Drag, wheel and pinch each become a small transform step that leaves through
 * RotateEagleEye, which drops it while m_bEagleEye is off. That flag follows the controller: it is
 * refreshed on a press and set when the controller reports a switch. A press also opens a drag,
 * moves send the distance since the previous one, and the release ends it. Temperature lookups
 * rely on the rules having been fitted to the display size first.
 */
#include "OvraPlayWindow/controller/Playback/BaseCameraPlaybackController.h"
#include "OvraPlayWindow/controller/Thermometry/PlaybackThermometricData.h"
#include "OvraPlayWindow/controller/Thermometry/RuleShape.h"
#include "OvraPlayWindow/controller/Thermometry/TemperatureTip.h"
#include "OvraPlayWindow/ui/Draw/DigitalZoomDelegate.h"
#include "OvraPlayWindow/ui/Playback/BasePlaybackDisplayWnd.h"
#include "Sonavi/Types.h"

#include <QLineF>
#include <QMouseEvent>
#include <QtMath>

namespace OvraPlayWindow {

namespace {

/// In radians, for a drag across the whole pane.
constexpr double TurnPerWidth = 8 * M_PI;
// Half the horizontal rate: 200 pixels on a pane 800 high give pi, while 200 pixels on a pane 800
// wide give 2 pi, a full turn.
constexpr double TurnPerHeight = 4 * M_PI;
// A wheel notch is 120 units, so a full notch zooms by 0.3 and a finer wheel reporting 40 units by
// 0.1.
constexpr double ZoomPerWheelStep = 0.3;
constexpr double PinchPixelsPerZoom = 1200;

StremixTransformElement ZoomStep(double dZoom)
{
    StremixTransformElement struStep;
    struStep.fZoom = static_cast<float>(dZoom);
    return struStep;
}

// The result tells whether the controller took the parameter, and the callers change m_bEagleEye
// by it.
bool SwitchEagleEye(CBaseCameraPlaybackController& controller, bool bOn)
{
    const Sonavi::EagleEyeParam struParam{bOn};
    return controller.EagleEyeSetParam(Sonavi::EagleEyePanoramicView, &struParam);
}

bool IsTouch(QEvent::Type enumType)
{
    return enumType == QEvent::TouchBegin || enumType == QEvent::TouchUpdate
           || enumType == QEvent::TouchEnd;
}

} // namespace

void CBasePlaybackDisplayWnd::OnPlaybackEagleStateChanged(bool bState)
{
    if (bState)
        OpenEagleEye();
    else
        CloseEagleEye();
}

void CBasePlaybackDisplayWnd::OpenEagleEye()
{
    // A refused switch leaves the flag false, so drags and pinches go on having no effect.
    if (Controller* pController = CameraController())
        m_bEagleEye = SwitchEagleEye(*pController, true);
}

void CBasePlaybackDisplayWnd::CloseEagleEye()
{
    Controller* pController = CameraController();
    // A refused switch keeps the flag, and the mouse goes on turning the view. A successful one
    // also ends a drag in progress.
    if (pController && SwitchEagleEye(*pController, false))
        m_bEagleEye = m_bDragging = false;
}

void CBasePlaybackDisplayWnd::RotateEagleEye(const StremixTransformElement& struStep)
{
    Controller* pController = CameraController();
    // This holds the address of the caller's step, often a temporary, so it is valid only during
    // this call.
    const StremixTransformParam struParam{&struStep};
    if (pController && m_bEagleEye)
        pController->EagleEyeRotate(&struParam);
}

bool CBasePlaybackDisplayWnd::event(QEvent* pEvent)
{
    // Outside the panoramic view touches go to the base class; the cast below relies on this test
    // of the type.
    if (!m_bEagleEye || !IsTouch(pEvent->type()))
        return CBasePlayDisplayWnd::event(pEvent);

    const QList<QTouchEvent::TouchPoint>& points = static_cast<QTouchEvent*>(pEvent)->touchPoints();
    if (pEvent->type() == QEvent::TouchUpdate && points.size() == 2) {
        // Finger distance now less that at the start of the touch: from 200 to 320 pixels is 120,
        // which gives a zoom of 0.1. Fingers drawing together give a negative one.
        const double dGrowth = QLineF(points[0].pos(), points[1].pos()).length()
                               - QLineF(points[0].startPos(), points[1].startPos()).length();
        RotateEagleEye(ZoomStep(std::trunc(dGrowth) / PinchPixelsPerZoom));
    }
    // Qt sends the updates of a touch only if its beginning was accepted, so touches other than a
    // pinch are accepted too.
    pEvent->accept();
    return true;
}

void CBasePlaybackDisplayWnd::mousePressEvent(QMouseEvent* pEvent)
{
    Controller* pController = CameraController();
    if (!pController)
        return;
    // Taken from the controller at each press, so a drag does not start from an outdated flag.
    m_bEagleEye = pController->IsEagleEyeEnabled();
    if (m_bEagleEye) {
        m_ptLast = pEvent->pos();
        m_bDragging = true;
    }
    if (!pController->GetThermometricData())
        return;
    // The rules must match the current display size before the press is compared with them.
    OnPlaybackDisplayWndSizeChanged();
    if (pController->IsTemperatureDisplay())
        ShowTemperatures(*pController, pEvent->pos());
    CBasePlayDisplayWnd::mousePressEvent(pEvent);
}

void CBasePlaybackDisplayWnd::OnPlaybackDisplayWndSizeChanged()
{
    Controller* pController = CameraController();
    if (!pController || !pController->GetThermometricData())
        return;
    int iWidth = 0;
    int iHeight = 0;
    GetPlaybackDisplayWndSize(iWidth, iHeight);
    pController->GetThermometricData()->SetPictureSize(iWidth, iHeight);
}

// Tries the temperature at the pressed point first, passing the position as a share of the
// display: (200, 150) in 800 x 600 becomes (0.25, 0.25). If the controller has none, the rule
// under the press is looked up. The caller must have checked that thermometric data exists.
void CBasePlaybackDisplayWnd::ShowTemperatures(Controller& controller, const QPoint& ptPress)
{
    int iWidth = 0;
    int iHeight = 0;
    GetPlaybackDisplayWndSize(iWidth, iHeight);
    Sonavi::TemperatureData struData;
    if (controller.GetTemperatureData(struData, iWidth, iHeight, float(ptPress.x()) / iWidth,
                                      float(ptPress.y()) / iHeight)) {
        ShowTemperatureTip(struData, UnitStyle::Signs, mapToGlobal(ptPress), this);
        return;
    }

    QMap<int, QPolygon> mapRules;
    controller.GetRealRects(mapRules);
    // The engine zooms the rules with the picture.
    const auto* pZoom = qobject_cast<CDigitalZoomDelegate*>(GetDrawDelegate(DrawType::DigitalZoom));
    const std::optional<int> iRule =
        FindRuleAt(mapRules, pZoom ? pZoom->MapToUnzoomed(ptPress) : ptPress);
    // A press outside the rules passes a default-constructed value instead of skipping the tip.
    ShowTemperatureTip(iRule ? controller.GetThermometricData()->GetTemperature(*iRule)
                             : PlaybackTemperatureStruct(),
                       UnitStyle::Words, mapToGlobal(ptPress), this);
}

void CBasePlaybackDisplayWnd::mouseMoveEvent(QMouseEvent* pEvent)
{
    // An empty pane would make the divisions below divide by zero.
    if (m_bEagleEye && m_bDragging && !size().isEmpty()) {
        const QPoint ptMoved = pEvent->pos() - m_ptLast;
        // Moved along with each event, so a step covers just the latest part: 25 pixels on a pane
        // 1000 wide turn by 0.2 pi.
        m_ptLast = pEvent->pos();
        StremixTransformElement struStep;
        struStep.fHorizontal = static_cast<float>(TurnPerWidth * ptMoved.x() / width());
        struStep.fVertical = static_cast<float>(TurnPerHeight * ptMoved.y() / height());
        RotateEagleEye(struStep);
    }
    CBasePlayDisplayWnd::mouseMoveEvent(pEvent);
}

void CBasePlaybackDisplayWnd::mouseReleaseEvent(QMouseEvent* pEvent)
{
    m_bDragging = false;
    CBasePlayDisplayWnd::mouseReleaseEvent(pEvent);
}

void CBasePlaybackDisplayWnd::wheelEvent(QWheelEvent* pEvent)
{
    Controller* pController = CameraController();
    if (!pController)
        return;
    const QPoint ptAngle = pEvent->angleDelta();
    // The axis with the larger movement counts, and a tie counts as vertical.
    const bool bVertical = qAbs(ptAngle.y()) >= qAbs(ptAngle.x());
    const int iDelta = bVertical ? ptAngle.y() : ptAngle.x();
    RotateEagleEye(ZoomStep(ZoomPerWheelStep * iDelta / QWheelEvent::DefaultDeltasPerStep));

    // Stepping needs a playback already in single frame mode, and the wheel does not step while
    // digital zoom is open.
    if (!pController->IsFrame() || IsDrawOpened(DrawType::DigitalZoom))
        return;
    if (bVertical && iDelta < 0)
        pController->Frame();
    CBasePlayDisplayWnd::wheelEvent(pEvent);
}

void CBasePlaybackDisplayWnd::paintEvent(QPaintEvent* pEvent)
{
    Controller* pController = CameraController();
    // The controller refreshes its picture before the base class paints.
    if (pController && pController->IsPlaybacking())
        pController->RefreshPlay();
    CBasePlayDisplayWnd::paintEvent(pEvent);
}

} // namespace OvraPlayWindow
