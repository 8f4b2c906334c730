#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"

#include "Sarnic/PtzCode.h"

#include <QTimer>
#include <QTouchEvent>
#include <QtMath>

namespace {

constexpr std::chrono::milliseconds StepInterval(30);
constexpr int MaxSpeed = 7;
// What one step moves.
constexpr float TurnPerSpeed = 0.00065f;
constexpr float ZoomPerSpeed = 0.005f;
constexpr float ZoomBase = 0.0025f;

bool IsValidSpeed(int iSpeed)
{
    return iSpeed != 0 && std::abs(iSpeed) <= MaxSpeed;
}

float GetTurnStep(int iSpeed)
{
    return IsValidSpeed(iSpeed) ? float(std::abs(iSpeed)) * TurnPerSpeed : 0;
}

float GetZoomStep(int iSpeed)
{
    return IsValidSpeed(iSpeed) ? float(std::abs(iSpeed)) * ZoomPerSpeed + ZoomBase : 0;
}

/// `iCommand` is one of the device SDK's PTZ codes; most of them move nothing.
StremixTransformElement GetEagleStep(int iCommand, int iSpeed)
{
    namespace Code = Sarnic::PtzCode;
    struct Direction
    {
        int iRight = 0;
        int iDown = 0;
        int iIn = 0;
    };
    static const QMap<int, Direction> directions = {
        {Code::ZoomIn, {0, 0, 1}},    {Code::ZoomOut, {0, 0, -1}}, {Code::Up, {0, -1, 0}},
        {Code::Down, {0, 1, 0}},      {Code::Left, {-1, 0, 0}},    {Code::Right, {1, 0, 0}},
        {Code::UpLeft, {-1, -1, 0}},  {Code::UpRight, {1, -1, 0}}, {Code::DownLeft, {-1, 1, 0}},
        {Code::DownRight, {1, 1, 0}},
    };

    const Direction direction = directions.value(iCommand);
    StremixTransformElement struStep;
    struStep.fHorizontal = direction.iRight * GetTurnStep(iSpeed);
    struStep.fVertical = direction.iDown * GetTurnStep(iSpeed);
    struStep.fZoom = direction.iIn * GetZoomStep(iSpeed);
    return struStep;
}

} // namespace

void CStreamPlayWindow::TogglePanoramicView()
{
    if (m_bPanoramicView)
        ClosePanoramicView();
    else
        OpenPanoramicView();
    m_pLiveViewMenuMgr->SetEagleViewState(m_bPanoramicView);
}

void CStreamPlayWindow::OpenPanoramicView()
{
    const Sonavi::EagleEyeParam param{true};
    m_bPanoramicView =
        m_pLiveViewController->EagleEyeSetParam(Sonavi::EagleEyePanoramicView, &param);
}

void CStreamPlayWindow::ClosePanoramicView()
{
    const Sonavi::EagleEyeParam param{false};
    if (m_bPanoramicView
        && m_pLiveViewController->EagleEyeSetParam(Sonavi::EagleEyePanoramicView, &param)) {
        ForgetPanoramicView();
    }
}

void CStreamPlayWindow::ForgetPanoramicView()
{
    OnEagleControlStop();
    m_bPanoramicView = false;
    m_bPanoramicDragging = false;
    m_pLiveViewMenuMgr->SetEagleViewState(false);
}

void CStreamPlayWindow::OnEagleControl(int iCommand, int iSpeed)
{
    if (!m_bPanoramicView)
        return;
    m_struEagleRotate = GetEagleStep(iCommand, iSpeed);
    m_pTimerPTZControl->start(StepInterval);
    OnTimerPTZControl();
}

void CStreamPlayWindow::OnEagleControlStop()
{
    m_iAutoScanSpeed = 0;
    m_struEagleRotate = {};
    m_pTimerAutoScan->stop();
    m_pTimerPTZControl->stop();
}

void CStreamPlayWindow::OnEagleEagleAutoScan(int iSpeed)
{
    m_iAutoScanSpeed = iSpeed;
    if (m_bPanoramicView && iSpeed != 0)
        m_pTimerAutoScan->start(StepInterval);
    else
        m_pTimerAutoScan->stop();
}

void CStreamPlayWindow::AutoScanStep()
{
    EagleRotate(GetEagleStep(Sarnic::PtzCode::Right, m_iAutoScanSpeed));
}

void CStreamPlayWindow::OnTimerPTZControl()
{
    EagleRotate(m_struEagleRotate);
}

void CStreamPlayWindow::EagleRotate(const StremixTransformElement& struStep)
{
    const StremixTransformParam param{&struStep};
    if (m_bPanoramicView)
        m_pLiveViewController->EagleEyeRotate(&param);
}

void CStreamPlayWindow::DragPanorama(const QPoint& ptTo)
{
    // The turns, in radians, of a drag over the video's whole width and height.
    constexpr double AcrossTurn = 8 * M_PI;
    constexpr double DownTurn = 4 * M_PI;

    const QPoint moved = ptTo - std::exchange(m_ptPanoramicLast, ptTo);
    const QRect rcVideo = GetVideoRect();
    if (rcVideo.isEmpty())
        return;
    StremixTransformElement struStep;
    struStep.fHorizontal = float(moved.x() * AcrossTurn / rcVideo.width());
    struStep.fVertical = float(moved.y() * DownTurn / rcVideo.height());
    EagleRotate(struStep);
}

void CStreamPlayWindow::PinchPanorama(const QTouchEvent& event)
{
    constexpr float PixelsPerZoom = 1200;

    const QList<QTouchEvent::TouchPoint>& points = event.touchPoints();
    if (event.type() != QEvent::TouchUpdate || points.size() != 2)
        return;
    const auto iSpread = int(QLineF(points[0].pos(), points[1].pos()).length()
                             - QLineF(points[0].startPos(), points[1].startPos()).length());
    StremixTransformElement struStep;
    struStep.fZoom = iSpread / PixelsPerZoom;
    EagleRotate(struStep);
}
