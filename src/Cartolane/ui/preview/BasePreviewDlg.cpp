#include "Cartolane/ui/preview/BasePreviewDlg.h"

#include "OvraPlayWindow/controller/LiveView/LiveViewPlaybackPlugin.h"
#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"
#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControlWnd.h"
#include "OvraPlayWindow/ui/PTZ/PlayWindowsPtzMgr.h"
#include "Strativa/CameraRemoval.h"
#include "Tesselkit/ToolButton.h"

namespace Cartolane {

namespace {

constexpr char MaximiseIcon[] = ":/OvraClient/Dialog/Images/Public/Control/Dialog/FullScreen.png";
constexpr char RestoreIcon[] = ":/OvraClient/Dialog/Images/Public/Control/Dialog/Normal.png";
constexpr char SizeButtonStyle[] =
    "Tesselkit--CToolButton{min-width:24px;min-height:23px;max-width:24px;max-height:23px;"
    "qproperty-icon:url(%1);qproperty-iconSize:24px 23px;qproperty-autoRaise:true;}"
    "Tesselkit--CBaseDialog Tesselkit--CToolButton:hover{"
    "border-image:url(:/OvraClient/Dialog/Images/Public/Control/Dialog/DialogBtnHover.png);}";

} // namespace

CBasePreviewDlg::CBasePreviewDlg(QWidget* pParent)
    : CBaseDialog(pParent),
      m_pLiveViewPlugin(std::make_unique<CEmapLiveViewPlugin>()),
      m_pPtzControlWnd(new CPTZControlWnd(this)),
      m_pPlayWindowsPtzMgr(new CPlayWindowsPtzMgr(this))
{
    SetCloseBtnVisible(true);
    SetTitleDoubleClickEnable(true);
    m_pPtzControlWnd->hide();
    Strativa::ConnectCameraRemoval(this, [this](ID idCamera) { OnCameraRemoved(idCamera); });
}

CBasePreviewDlg::~CBasePreviewDlg()
{
    // The windows outlive the two plug-ins, as children outlive members.
    for (CStreamPlayWindow* pWindow : qAsConst(m_arrPlayWindow)) {
        pWindow->disconnect(this);
        StopPlayWindow(pWindow);
        pWindow->ClearPlugins();
    }
}

void CBasePreviewDlg::CreatePlayWindows(int iCount, const MenuActions& actions,
                                        std::unique_ptr<CLiveViewPlaybackPlugin> pPlaybackPlugin,
                                        QWidget* pParent)
{
    m_pPlaybackPlugin = std::move(pPlaybackPlugin);
    for (int i = 0; i < iCount; ++i) {
        auto* pWindow =
            new CStreamPlayWindow(actions.listLiveView, actions.listPlayback,
                                  m_pLiveViewPlugin.get(), m_pPlaybackPlugin.get(), pParent);
        pWindow->SetCloseBtnEnabled(false);
        pWindow->SetShowSelectFrame(false);
        pWindow->SetDragEnabled(false);
        m_arrPlayWindow.append(pWindow);
    }

    m_pPlayWindowsPtzMgr->SetPtzControlWnd(m_pPtzControlWnd);
    m_pPlayWindowsPtzMgr->SetPlayWindows(m_arrPlayWindow);
}

void CBasePreviewDlg::StopPlayWindow(CStreamPlayWindow* pWindow)
{
    const ovraclient::ICamera* pCamera = pWindow->GetPreviewCamera();
    if (pCamera && pCamera == m_pPtzControlWnd->GetPtzCamera())
        m_pPtzControlWnd->SetPtzCamera(nullptr);
    pWindow->StopPreviewAndReset();
}

QToolButton* CBasePreviewDlg::AddTitleButton(const char* pName)
{
    auto* pButton = new Tesselkit::CToolButton(this);
    pButton->setObjectName(pName);
    pButton->setFocusPolicy(Qt::ClickFocus);
    AddTitleWidget(pButton);
    return pButton;
}

void CBasePreviewDlg::SetSizeLook(QToolButton* pButton, SizeLook enumLook)
{
    const char* pIcon = enumLook == SizeLook::Maximise ? MaximiseIcon : RestoreIcon;
    pButton->setStyleSheet(QString(SizeButtonStyle).arg(pIcon));
}

} // namespace Cartolane
