/*
 * Hosts the draw delegates of a playback window and links them to the playback controller. Opening
 * a kind of drawing closes the others, registers the delegate's callback with the controller and
 * attaches the delegate to this widget. The digital zoom delegate also reports back: its region
 * goes to the controller and its state to the menu. Besides this, the class tells others the
 * display size, either a fixed one or that of the widget.
 */
#include "OvraPlayWindow/ui/Playback/BasePlayDisplayWnd.h"

#include "OvraPlayWindow/controller/Playback/AbstractPlaybackController.h"
#include "OvraPlayWindow/ui/Draw/DigitalZoomDelegate.h"
#include "OvraPlayWindow/ui/Menu/BasePlayWndMenu.h"

#include <QCursor>

namespace OvraPlayWindow {

CBasePlayDisplayWnd::CBasePlayDisplayWnd(QWidget* pParent) : QFrame(pParent)
{
    setFrameShape(QFrame::NoFrame);
}

bool CBasePlayDisplayWnd::AddDrawDelegate(CAbstractDrawDelegate* pDelegate)
{
    // Adding a delegate again must not connect its signals a second time, or each zoom step would
    // be handled twice.
    if (m_vcDelegates.contains(pDelegate))
        return true;
    m_vcDelegates.append(pDelegate);
    if (auto* pZoom = qobject_cast<CDigitalZoomDelegate*>(pDelegate)) {
        connect(pZoom, &CDigitalZoomDelegate::SignalDigitalZoomRegion, this,
                &CBasePlayDisplayWnd::OnSetDisplayRegion);
        connect(pZoom, &CDigitalZoomDelegate::SignalDigitalZoomChanged, this,
                &CBasePlayDisplayWnd::OnDigitalZoomChanged);
    }
    return true;
}

CAbstractDrawDelegate* CBasePlayDisplayWnd::GetDrawDelegate(DrawType enumType) const
{
    for (CAbstractDrawDelegate* pDelegate : m_vcDelegates) {
        if (pDelegate && pDelegate->GetDrawType() == enumType)
            return pDelegate;
    }
    return nullptr;
}

bool CBasePlayDisplayWnd::IsDrawOpened(DrawType enumType) const
{
    const CAbstractDrawDelegate* pDelegate = GetDrawDelegate(enumType);
    return pDelegate && pDelegate->IsActive();
}

// Fails without a controller before anything is closed. If no delegate of this kind was added, the
// result is false too, but the other drawings are closed by then.
bool CBasePlayDisplayWnd::OpenDraw(DrawType enumType)
{
    auto* pController = ControllerAs<CAbstractPlaybackController>();
    if (!pController)
        return false;
    // Must precede the registration: detaching clears the controller's draw callback and would
    // remove the new one.
    OnCloseAllDraw();
    CAbstractDrawDelegate* pDelegate = GetDrawDelegate(enumType);
    if (!pDelegate)
        return false;
    pController->RegisterDrawFun(&CAbstractDrawDelegate::DrawCallback, pDelegate, 0);
    return pDelegate->AttachWidget(this);
}

void CBasePlayDisplayWnd::CloseDraw(DrawType enumType)
{
    Detach(GetDrawDelegate(enumType));
}

void CBasePlayDisplayWnd::OnCloseAllDraw()
{
    for (CAbstractDrawDelegate* pDelegate : qAsConst(m_vcDelegates))
        Detach(pDelegate);
}

void CBasePlayDisplayWnd::Detach(CAbstractDrawDelegate* pDelegate)
{
    if (!pDelegate)
        return;
    // The callback is withdrawn before the delegate lets go of the widget, so the controller
    // doesn't call a delegate that has nothing to draw on. Without a controller the delegate is
    // still detached.
    if (auto* pController = ControllerAs<CAbstractPlaybackController>())
        pController->RegisterDrawFun(nullptr, nullptr, 0);
    pDelegate->DetachWidget();
}

void CBasePlayDisplayWnd::SetPlaybackDisplayWndSize(int iWidth, int iHeight)
{
    m_sizeDisplay = {iWidth, iHeight};
    emit SignalPlaybackDisplayWndSizeChanged();
}

// A fixed size holds only while both sides are positive. After setting 640 by 360 that size is
// returned whatever the widget measures; setting 0 by 0 returns to the widget's own size.
void CBasePlayDisplayWnd::GetPlaybackDisplayWndSize(int& iWidth, int& iHeight) const
{
    const QSize sizeDisplay = m_sizeDisplay.isEmpty() ? size() : m_sizeDisplay;
    iWidth = sizeDisplay.width();
    iHeight = sizeDisplay.height();
}

void CBasePlayDisplayWnd::resizeEvent(QResizeEvent* pEvent)
{
    QFrame::resizeEvent(pEvent);
    // With a fixed size the reported size doesn't depend on the widget, so there is no change to
    // announce.
    if (m_sizeDisplay.isEmpty())
        emit SignalPlaybackDisplayWndSizeChanged();
}

void CBasePlayDisplayWnd::OnPopupMenu()
{
    // The cast gives null both for no menu and for a menu of another type; nothing is shown then.
    if (auto* pMenu = qobject_cast<CBasePlayWndMenu*>(m_pMenu))
        pMenu->ShowMenu(QCursor::pos());
}

// Passes the zoom region on to the controller. If the controller refuses it, the delegate is reset
// and the whole picture is requested, so that the zoom shown and the picture agree again.
void CBasePlayDisplayWnd::OnSetDisplayRegion(float fLefPer, float fTopPer, float fRightPer,
                                             float fBottomPer)
{
    auto* pController = ControllerAs<CAbstractPlaybackController>();
    if (!pController || pController->SetDisplayRegion(fLefPer, fTopPer, fRightPer, fBottomPer))
        return;
    if (CAbstractDrawDelegate* pZoom = GetDrawDelegate(DrawType::DigitalZoom)) {
        constexpr float Whole = CDigitalZoomDelegate::WholePicture;
        pZoom->Reset();
        pController->SetDisplayRegion(Whole, Whole, Whole, Whole);
    }
}

void CBasePlayDisplayWnd::OnDigitalZoomChanged(bool bOpened)
{
    if (auto* pMenu = qobject_cast<CBasePlayWndMenu*>(m_pMenu))
        pMenu->SetDigitalZoomState(bOpened);
}

void CBasePlayDisplayWnd::OnResetDigitalZoomState()
{
    if (CAbstractDrawDelegate* pZoom = GetDrawDelegate(DrawType::DigitalZoom))
        pZoom->Reset();
}

} // namespace OvraPlayWindow
