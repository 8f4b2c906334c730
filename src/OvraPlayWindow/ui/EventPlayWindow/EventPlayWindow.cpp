#include "OvraPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"

#include "OvraPlayWindow/controller/LiveView/LiveViewController.h"
#include "OvraPlayWindow/ui/Bar/LiveViewEventTip.h"
#include "Strativa/PublicClientController.h"
#include "Tesselkit/Text.h"
#include "ovraclient/Camera.h"

#include <QLabel>
#include <QMouseEvent>

CEventPlayWindow::CEventPlayWindow(CLiveViewControllerPlugin* pPlugin, QWidget* pParent)
    : QFrame(pParent),
      m_pLiveViewWindow(new QLabel(this)),
      m_pLiveViewEventTip(new CLiveViewEventTip(0, this)),
      m_pLiveViewController(new CLiveViewController(this, m_pLiveViewWindow, nullptr, pPlugin)),
      m_pAreas(new CEventAreaController(this))
{
    m_pLiveViewWindow->setObjectName("m_pLiveViewWindow");
    m_pLiveViewWindow->setMouseTracking(true);
    m_pLiveViewWindow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pLiveViewEventTip->setObjectName("m_pLiveViewEventTip");
    m_pLiveViewEventTip->hide();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    SetVideoStandard(true);

    connect(m_pAreas, &CEventAreaController::SignalDrawRegin, m_pLiveViewController,
            &CLiveViewController::OnDrawDigitalZoom);
    connect(m_pAreas, &CEventAreaController::SignalSelectAreaID, this,
            &CEventPlayWindow::SignalSelectID);
    connect(m_pLiveViewController, &CLiveViewController::SignalUpdateLiveViewState, this,
            &CEventPlayWindow::OnUpdateLiveViewState, Qt::QueuedConnection);
}

CEventPlayWindow::~CEventPlayWindow()
{
    // The engine must let go of the label and the editor while both still exist.
    m_pLiveViewController->ClearPlugin();
    StopPreview();
    delete m_pLiveViewController;
}

bool CEventPlayWindow::StartPreview(ID idCamera, int iStreamType)
{
    return m_pLiveViewController->StartPreview(idCamera, iStreamType);
}

void CEventPlayWindow::StopPreview()
{
    if (!IsPreview())
        return;
    UnregisterAreaDrawCallback();
    m_pLiveViewController->StopPreview();
}

bool CEventPlayWindow::IsPreview() const
{
    return m_pLiveViewController->IsPreview();
}

bool CEventPlayWindow::IsPlaying() const
{
    return IsPreview() && !m_pLiveViewController->IsReconnecting();
}

void CEventPlayWindow::SetStreamType(int iStreamType)
{
    m_pLiveViewController->SetStreamType(iStreamType);
}

void CEventPlayWindow::SetVideoUpdatesEnabled(bool bEnabled)
{
    m_pLiveViewWindow->setUpdatesEnabled(bEnabled);
}

void CEventPlayWindow::ShowEventText(const QString& strText)
{
    if (strText.isEmpty())
        return;
    m_pLiveViewEventTip->SetEventText(strText);
    m_pLiveViewEventTip->show();
}

bool CEventPlayWindow::RegisterAreaDrawCallback()
{
    return IsPreview() && m_pLiveViewController->RegisterDrawFun(DrawAreaCallback, this);
}

bool CEventPlayWindow::UnregisterAreaDrawCallback()
{
    return IsPreview() && m_pLiveViewController->RegisterDrawFun(nullptr, this);
}

void CEventPlayWindow::DrawAreaCallback(long, HDC hDC, void* pUser)
{
    static_cast<const CEventPlayWindow*>(pUser)->DrawArea(hDC);
}

void CEventPlayWindow::SetVideoStandard(bool bPal)
{
    const QSize size = bPal ? PalFrame : NtscFrame;
    m_pAreas->SetAreaRect({QPoint(0, 0), size}, size.height() / AreaCellSize,
                          size.width() / AreaCellSize);
}

void CEventPlayWindow::OnUpdateLiveViewState(const CLiveViewEvent& eventLiveView)
{
    using Livora::PreviewCode;
    ovraclient::ICamera* pCamera = m_pLiveViewController->FindCamera(eventLiveView.GetCameraID());
    switch (eventLiveView.GetCode()) {
    case PreviewCode::Started:
        OnLiveViewStarted();
        break;
    case PreviewCode::Reconnected:
        OnReconnected();
        break;
    case PreviewCode::Stopped:
        OnLiveViewStopped(pCamera);
        break;
    case PreviewCode::StreamLost:
    case PreviewCode::ConnectFailed:
        ShowStreamFailedTip(pCamera, eventLiveView.GetErrorModule(), eventLiveView.GetErrorCode());
        break;
    default:
        break;
    }
}

void CEventPlayWindow::OnLiveViewStarted()
{
    SetVideoUpdatesEnabled(false);
    m_pLiveViewEventTip->ClearText();
}

void CEventPlayWindow::OnLiveViewStopped(ovraclient::ICamera* pCamera)
{
    if (pCamera)
        Strativa::ClientController()->WriteLiveViewLog(ovraclient::LogType::LiveViewStopped,
                                                       pCamera->GetCameraStruct());
    m_pLiveViewEventTip->ClearText();
    SetVideoUpdatesEnabled(true);
    update();
}

void CEventPlayWindow::ShowStreamFailedTip(const ovraclient::ICamera* pCamera, int iErrorModule,
                                           int iErrorCode)
{
    if (pCamera)
        ShowEventText(Tesselkit::ConvertToUnicode(pCamera->GetName()) + " "
                      + tr("Get stream failed, begin reconnect.") + " "
                      + Strativa::ClientController()->GetErrorInfoByCode(iErrorModule, iErrorCode));
    SetVideoUpdatesEnabled(true);
}

void CEventPlayWindow::mousePressEvent(QMouseEvent* pEvent)
{
    QCursor cursor;
    m_pAreas->SetMousePressed(true);
    m_pAreas->OnMousePress(pEvent->pos(), cursor);
    setCursor(cursor);
    QFrame::mousePressEvent(pEvent);
}

void CEventPlayWindow::mouseReleaseEvent(QMouseEvent* pEvent)
{
    QCursor cursor;
    m_pAreas->OnMouseRelease(pEvent->pos(), cursor);
    m_pAreas->SetMousePressed(false);
    setCursor(cursor);
    QFrame::mouseReleaseEvent(pEvent);
}

void CEventPlayWindow::mouseMoveEvent(QMouseEvent* pEvent)
{
    QCursor cursor;
    m_pAreas->OnMouseMove(pEvent->pos(), cursor);
    setCursor(cursor);
    QFrame::mouseMoveEvent(pEvent);
}

void CEventPlayWindow::paintEvent(QPaintEvent* pEvent)
{
    if (!IsPreview())
        return;
    m_pLiveViewController->RefreshPlay();
    QFrame::paintEvent(pEvent);
}

void CEventPlayWindow::resizeEvent(QResizeEvent* pEvent)
{
    m_pLiveViewWindow->setGeometry(rect());
    m_pLiveViewEventTip->AdjustGeometry();
    QFrame::resizeEvent(pEvent);
}
