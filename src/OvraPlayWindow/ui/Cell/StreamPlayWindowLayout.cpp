#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"

#include "OvraPlayWindow/ui/Bar/LiveViewEventTip.h"
#include "OvraPlayWindow/ui/Bar/StreamPlayStateBar.h"
#include "OvraPlayWindow/ui/Bar/StreamPlayStateBarSupportTimeSlider.h"
#include "OvraPlayWindow/ui/Dialog/StreamKeyConfigWindow.h"
#include "OvraPlayWindow/ui/Playback/InstantPlaybackDisplayWnd.h"
#include "Strativa/PublicClientController.h"

#include <QLabel>
#include <QPushButton>

using OvraPlayWindow::PlayMode;
using Strativa::ClientController;

void CStreamPlayWindow::paintEvent(QPaintEvent* pEvent)
{
    if (!IsLiveViewing())
        return;
    if (!IsPlaybackShown())
        m_pLiveViewController->RefreshPlay();
    QFrame::paintEvent(pEvent);
}

void CStreamPlayWindow::resizeEvent(QResizeEvent*)
{
    m_pCloseBtn->move(width() - m_pCloseBtn->width() - Margin, Margin);
    m_pStateBar->AdjustPosition();
    m_pLiveViewEventTip->AdjustGeometry();
    m_pStreamKeyConfigWindow->AdjustGeometry();
    OnChangedToolBarHeight(m_pStateBarSupportTimeSlider->GetToolBarHeight());
    Layout(true, true);
}

void CStreamPlayWindow::SetDisplayScale(DisplayScale enumScale)
{
    m_iDisplayScale = enumScale;
    Layout(true, true);
}

void CStreamPlayWindow::Layout(bool bLayoutLive, bool bLayoutPlayback)
{
    if (bLayoutLive) {
        const QRect rcVideo = FitToRatio(GetDisplayRatio(false));
        m_pLiveViewWindow->setGeometry(rcVideo);
        m_pLiveManualThermometryData->SetVideoSize(rcVideo.width(), rcVideo.height());
        m_pOnScreenPtzController->SetVideoSize(rcVideo.width(), rcVideo.height());
        m_pThermometricData->SetVideoSize(rcVideo.width(), rcVideo.height());
        UpdateOnScreenRects();
    }
    if (bLayoutPlayback && m_pInstantPlaybackDisplayWnd)
        m_pInstantPlaybackDisplayWnd->setGeometry(FitToRatio(GetDisplayRatio(true)));
}

QSize CStreamPlayWindow::GetDisplayRatio(bool bPlayback) const
{
    if (m_iDisplayScale == DisplayScale::Ratio4To3)
        return {4, 3};
    if (m_iDisplayScale == DisplayScale::Ratio16To9)
        return {16, 9};
    if (m_iDisplayScale != DisplayScale::Native || bPlayback != IsPlaybackShown())
        return {};

    uint uWidth = 0;
    uint uHeight = 0;
    const bool bKnown = bPlayback ? m_pInstantPlaybackDisplayWnd->GetPictureSize(uWidth, uHeight)
                                  : m_pLiveViewController->GetPictureSize(uWidth, uHeight);
    return bKnown ? QSize(int(uWidth), int(uHeight)) : QSize();
}

QRect CStreamPlayWindow::FitToRatio(const QSize& ratio) const
{
    const QSize area = (size() - QSize(2 * Margin, 2 * Margin)).expandedTo({0, 0});
    QSize fitted = area;
    if (!ratio.isEmpty()) {
        const int iFullHeightWidth = ratio.width() * area.height() / ratio.height();
        if (area.width() <= iFullHeightWidth)
            fitted.setHeight(area.width() * ratio.height() / ratio.width());
        else
            fitted.setWidth(iFullHeightWidth);
    }
    const QSize spare = area - fitted;
    return {QPoint(spare.width() / 2 + Margin, spare.height() / 2 + Margin), fitted};
}

QRect CStreamPlayWindow::GetVideoRect() const
{
    return m_pLiveViewWindow->geometry();
}

/// The part of the video that the tool bar leaves free.
QRect CStreamPlayWindow::GetToolBarRect() const
{
    const int iBarHeight = ClientController()->IsShowPlayWindowToolbar()
                               ? m_pStateBarSupportTimeSlider->GetToolBarHeight()
                               : 0;
    QRect rcFree = GetVideoRect();
    const int iCovered = rcFree.height() / 2 - (height() / 2 - iBarHeight);
    if (iCovered > 0)
        rcFree.setHeight(rcFree.height() - iCovered);
    return rcFree;
}

void CStreamPlayWindow::UpdateOnScreenRects()
{
    m_pOnScreenPtzController->SetVideoRect(m_pLiveViewWindow->rect());
    m_pOnScreenPtzController->SetActiveRect(GetToolBarRect().translated(-m_pLiveViewWindow->pos()));
}

void CStreamPlayWindow::OnChangedToolBarHeight(int iChangedHeight)
{
    constexpr int SmallestVideoHeight = 20;

    const int iHeight = std::max(std::min(iChangedHeight, height() - SmallestVideoHeight), 0);
    m_pStateBarSupportTimeSlider->setGeometry(Margin, height() - iHeight - Margin,
                                              width() - 2 * Margin, iHeight);
    UpdateOnScreenRects();
    if (IsLiveViewing() || IsPlaybacking())
        ShowHoverControls();
}

void CStreamPlayWindow::OnChangedCustomPlayWindowToolBar(const ToolbarStruct& struToolbar)
{
    const bool bReverse =
        IsPlaybackShown() && m_pInstantPlaybackDisplayWnd->IsSupportReversePlayback();
    m_pStateBarSupportTimeSlider->SetToolbarStruct(struToolbar);
    m_pStateBarSupportTimeSlider->SetPlayMode(
        IsPlaybackShown() ? PlayMode::Playback : PlayMode::LiveView, bReverse);
}

void CStreamPlayWindow::RefreshToolbarStruct()
{
    if (const ovraclient::IToolbarConfig* pConfig = CLiveViewController::GetToolbarConfig())
        m_pStateBarSupportTimeSlider->SetToolbarStruct(pConfig->GetToolbarStruct());
}

void CStreamPlayWindow::FreezePlayMode()
{
    m_pStateBarSupportTimeSlider->FreezePlayMode();
}

void CStreamPlayWindow::ShowHoverControls()
{
    if (!underMouse())
        return;
    if (ClientController()->IsShowPlayWindowToolbar()) {
        if (IsLiveViewing())
            m_pStateBarSupportTimeSlider->SetRecordVisible(true);
        if (m_bToolBarAllowed && IsStreamKeyWindowHidden())
            m_pStateBarSupportTimeSlider->show();
    }
    ShowCloseButton(true);
}

void CStreamPlayWindow::HideHoverControls()
{
    m_pStateBarSupportTimeSlider->hide();
    ShowCloseButton(false);
}

void CStreamPlayWindow::ShowCloseButton(bool bShow)
{
    const bool bVisible = bShow && m_bCloseBtnEnabled;
    m_pStateBar->SetOffset(bVisible ? m_pCloseBtn->width() : 0);
    m_pCloseBtn->setVisible(bVisible);
}
