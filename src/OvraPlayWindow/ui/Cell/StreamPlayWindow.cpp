/*
 * Starts, stops and selects the cell, leaving the stream itself to the live view controller.
 * Starting and stopping a preview wrap the controller's call in upkeep of the remembered playback
 * camera, the on-screen mouse mode and the overlays. The stops nest: the reset does its own steps,
 * then the plain stop. Selection and keyboard focus together pick one of three frames, applied
 * through the object name.
 */
#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"

#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"
#include "Strativa/PublicClientController.h"
#include "Tesselkit/Utility.h"

#include <QLabel>
#include <QStyle>

void CStreamPlayWindow::ClearPlugins()
{
    m_pLiveViewControllerPlugin = nullptr;
    m_pLiveViewPlaybackPlugin = nullptr;
    m_pLiveViewController->ClearPlugin();
}

bool CStreamPlayWindow::StartPreview(ID idCamera, int iStreamType)
{
    // If a playback was asked of camera 5 and camera 7 is now previewed, 5 is forgotten; a request
    // for 7 itself survives.
    if (idCamera != m_idPlaybackCamera)
        m_idPlaybackCamera = ovraclient::InvalidID;
    // Records that are still searched would later be played over this camera's video.
    if (idCamera != m_idPlayedCamera && !IsPlaybackShown())
        StopInstantPlayback();
    m_pLiveViewMenuMgr->SetFireInfoChecked(true);
    m_pLiveViewController->SetFirePointInfo(Sonavi::FireInfo::All, true);
    RestoreOnScreenMode();
    return m_pLiveViewController->StartPreview(idCamera, iStreamType);
}

void CStreamPlayWindow::StopPreview()
{
    StopPlayback();
    // Suspended rather than ended, so that the next StartPreview can re-enter the same mode
    // through RestoreOnScreenMode.
    SuspendOnScreenMode();
    StopManualThermometry();
    m_pLiveViewController->StopPreview();
    HideHoverControls();
}

void CStreamPlayWindow::StopPreviewAndReset()
{
    ClosePanoramicView();
    ForgetPanoramicView();
    SetShowRegion(false);
    StopPreview();
}

void CStreamPlayWindow::RemoveCamera(ID idCamera)
{
    // The camera asked for and the one being searched or played can differ, so each is checked on
    // its own.
    if (idCamera == m_idPlaybackCamera)
        m_idPlaybackCamera = ovraclient::InvalidID;
    if (idCamera == m_idPlayedCamera)
        StopPlayback();
    m_pLiveViewController->RemoveCamera(idCamera);
}

bool CStreamPlayWindow::StartCycle(const std::vector<ID>& vcCameraIDs, int iStreamType,
                                   uint uSeconds)
{
    return m_pLiveViewController->StartCycle(vcCameraIDs, iStreamType, uSeconds);
}

std::vector<ovraclient::ICamera*> CStreamPlayWindow::GetCycleCameras() const
{
    return m_pLiveViewController->GetCycleCameras();
}

void CStreamPlayWindow::StopAll()
{
    StopInstantPlayback();
    m_pLiveViewController->StopCycle();
    // Undoes an earlier call with false, after which the video label would not repaint.
    SetLiveViewUpdatesEnabled(true);
}

void CStreamPlayWindow::SyncDeviceTime()
{
    if (ovraclient::ICamera* pCamera = GetPreviewCamera())
        Strativa::ClientController()->CheckCameraTime(pCamera, this);
}

bool CStreamPlayWindow::IsSupportFishEyeAndEagle() const
{
    if (Sonavi::SonaviLibVersion().find("Win64") != std::string::npos)
        return m_pLiveViewController->IsSupportFishEyeAndEagleFuc();
    return Tesselkit::IsContainD3DDLL();
}

void CStreamPlayWindow::SetExtendAction(QAction* pAction)
{
    m_pLiveViewMenuMgr->SetExtendAction(pAction);
    m_pPlaybackMenuManager->SetExtendAction(pAction);
}

void CStreamPlayWindow::SetLiveViewUpdatesEnabled(bool bEnabled)
{
    m_pLiveViewWindow->setUpdatesEnabled(bEnabled);
}

void CStreamPlayWindow::SetSelected(bool bSelected)
{
    // Set before setFocus, because focusInEvent can run inside that call and reads this flag.
    m_bSelected = bSelected;
    if (!bSelected) {
        SetFrameStyle(FrameState::NotSelected);
        return;
    }
    emit SignalPlayWindowSelected();
    setFocus();
    // setFocus may not take effect at once, for instance in an inactive window, so the frame
    // follows the focus that was really obtained.
    SetFrameStyle(hasFocus() ? FrameState::Selected : FrameState::SelectedAndNoFocused);
}

void CStreamPlayWindow::SetFrameStyle(FrameState enumState)
{
    switch (m_bShowSelectFrame ? enumState : FrameState::NotSelected) {
    case FrameState::NotSelected:
        setObjectName("m_pStreamPlayWindow_NotSelected");
        break;
    case FrameState::Selected:
        setObjectName("m_pStreamPlayWindow_Selected");
        break;
    case FrameState::SelectedAndNoFocused:
        setObjectName("m_pStreamPlayWindow_SelectedAndNoFocused");
        break;
    }
    // Qt does not match style sheet rules again when only the object name changes; without this
    // pair the old frame would stay.
    style()->unpolish(this);
    style()->polish(this);
    update();
}

void CStreamPlayWindow::focusInEvent(QFocusEvent* pEvent)
{
    // Focus only chooses between the two selected looks; an unselected cell keeps its plain frame.
    if (m_bSelected)
        SetFrameStyle(FrameState::Selected);
    QFrame::focusInEvent(pEvent);
}

void CStreamPlayWindow::focusOutEvent(QFocusEvent* pEvent)
{
    if (m_bSelected)
        SetFrameStyle(FrameState::SelectedAndNoFocused);
    QFrame::focusOutEvent(pEvent);
}
