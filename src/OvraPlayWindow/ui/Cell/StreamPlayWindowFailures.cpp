#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"

#include "OvraPlayWindow/controller/Common/CameraFacts.h"
#include "OvraPlayWindow/controller/Common/StreamKeyCheck.h"
#include "OvraPlayWindow/ui/Bar/LiveViewEventTip.h"
#include "OvraPlayWindow/ui/Bar/StreamPlayStateBarSupportTimeSlider.h"
#include "OvraPlayWindow/ui/Dialog/StreamKeyConfigWindow.h"
#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientController.h"

using namespace ovraclient;
using namespace OvraPlayWindow;
using Strativa::InformationMgr;

namespace {

QString GetErrorText(const CLiveViewEvent& event)
{
    return Strativa::ClientController()->GetErrorInfoByCode(event.GetErrorModule(),
                                                            event.GetErrorCode());
}

} // namespace

void CStreamPlayWindow::ShowReconnecting(ICamera& camera, const CLiveViewEvent& event)
{
    ShowConnectionState(camera, tr("Reconnecting."), event);
}

void CStreamPlayWindow::ShowConnecting(ICamera& camera, const CLiveViewEvent& event)
{
    ShowConnectionState(camera, tr("connecting to device."), event);
}

void CStreamPlayWindow::ShowConnectionState(ICamera& camera, const QString& strState,
                                            const CLiveViewEvent& event)
{
    const bool bKeyError = IsStreamKeyError(event.GetErrorModule(), event.GetErrorCode());
    const QString strError = GetErrorText(event);
    if (!bKeyError)
        SetEventTipText(strState + strError);
    InformationMgr()->ShowEventInformation(GetCameraName(&camera) + ' ' + strState + ' '
                                           + strError);
    SetLiveViewUpdatesEnabled(true);
    SetStreamKeyWindowVisible(bKeyError, &camera);
}

void CStreamPlayWindow::RestartAfterReconnect()
{
    SetLiveViewUpdatesEnabled(false);
    m_pLiveViewEventTip->ClearText();
    // The key may have been entered in another window.
    SetStreamKeyWindowVisible(false);
    StopManualThermometry();
    StartManualThermometry(GetLiveManualThermometryData());
    if (m_iFireInfoMode != CLiveViewMenuMgr::FireInfoWithTemperature)
        m_pLiveViewController->SetFirePointInfo(Sonavi::FireInfo::MaxTemperature, false);
}

bool CStreamPlayWindow::ShowStreamEncrypted(ICamera& camera)
{
    const QString strLead = GetCameraName(&camera) + ' ';
    if (!camera.GetStreamKey().empty()) {
        if (!CLiveViewController::VerifyDeviceCheckInfo(&camera))
            return true;
        ShowMessage(strLead
                    + tr("Invalid encryption key. Go to camera interface to modify "
                         "encryption key and retry."));
        return false;
    }

    if (camera.GetCameraKind() == CameraKind::Cloud) {
        ShowMessage(strLead
                    + tr("The video is encrypted. Input the stream key to view the video."));
        SetStreamKeyWindowVisible(true, &camera);
    } else {
        ShowMessage(strLead
                    + tr(" stream is encrypted.  Please go to the Modify Camera interface "
                         "to set the Encryption Key and restart live view."));
    }
    return true;
}

void CStreamPlayWindow::SetStreamKeyWindowVisible(bool bShow, ICamera* pCamera)
{
    if (!bShow || !pCamera) {
        m_pStreamKeyConfigWindow->hide();
        return;
    }
    m_pStateBarSupportTimeSlider->hide();
    // A repeated request must not wipe what the operator is typing.
    if (IsStreamKeyWindowHidden()) {
        m_pStreamKeyConfigWindow->SetCamera(dynamic_cast<ISkylumeCamera*>(pCamera));
        m_pStreamKeyConfigWindow->show();
    }
}

bool CStreamPlayWindow::IsStreamKeyWindowHidden() const
{
    return m_pStreamKeyConfigWindow->isHidden();
}

void CStreamPlayWindow::SetEventTipText(const QString& strText)
{
    if (strText.isEmpty())
        return;
    m_pLiveViewEventTip->SetEventText(strText);
    m_pLiveViewEventTip->setVisible(!IsPlaybackShown());
}

void CStreamPlayWindow::ShowError(const QString& strText, const CLiveViewEvent& event)
{
    ShowMessage(strText + GetErrorText(event));
}

void CStreamPlayWindow::ShowMessage(const QString& strText)
{
    InformationMgr()->ShowInformationAtScreenRightBottom(strText, this);
}
