#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"

#include "OvraPlayWindow/controller/Common/CameraFacts.h"
#include "OvraPlayWindow/ui/Bar/StreamPlayStateBarSupportTimeSlider.h"
#include "OvraPlayWindow/ui/Dialog/LinkageAccessPoint.h"
#include "Sarnic/SarnicSDK.h"
#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientController.h"
#include "Tesselkit/ScopedDialog.h"

using namespace ovraclient;
using namespace OvraPlayWindow;
using Strativa::ClientController;
using Action = LiveViewAction;

namespace {

/// Nothing when the device does not answer, or answers neither on nor off.
std::optional<bool> GetAlarmHostSwitchStatus(int iLoginID, SARNIC_AUX_STATE::Index enumOutput)
{
    SARNIC_AUX_STATE struState{};
    struState.uSize = sizeof struState;
    if (!SARNIC_GetDeviceConfig(iLoginID, Sarnic::Command::GetAuxState, Sarnic::NoChannel,
                                &struState, sizeof struState, nullptr)
        || struState.byOn[enumOutput] > 1) {
        return std::nullopt;
    }
    return struState.byOn[enumOutput] == 1;
}

bool HasSeparateLocks(const IAbstractVelquinDevice& device)
{
    int iCount = 0;
    return device.GetIntercomDeviceWorkStatusAbility(iCount) && iCount > 0;
}

bool IsIntercom(const ICamera& camera)
{
    return camera.GetDeviceClass() == DeviceClass::IntercomDoorStation
           || camera.GetDeviceClass() == DeviceClass::IntercomOuterStation;
}

} // namespace

void CStreamPlayWindow::OnGetOtherStatus()
{
    const ICamera* pCamera = GetPreviewCamera();
    const IAbstractVelquinDevice* pDevice = FindVelquinDevice(pCamera);
    if (!pDevice)
        return;
    const IAbstractVelquinDevice::CapabilityStruct struCapability = pDevice->GetCapability();
    const int iLoginID = pCamera->GetLoginID();

    if (struCapability.bSiren) {
        m_pLiveViewMenuMgr->AddSirenAction();
        if (const auto on = GetAlarmHostSwitchStatus(iLoginID, SARNIC_AUX_STATE::Siren)) {
            m_pLiveViewMenuMgr->SetSirenChecked(*on);
            m_pLiveViewMenuMgr->SetSirenState(*on);
        }
    } else {
        m_pLiveViewMenuMgr->RemoveSirenAction();
    }

    if (struCapability.bElectricLocker) {
        m_pLiveViewMenuMgr->AddElecAction();
        if (const auto on = GetAlarmHostSwitchStatus(iLoginID, SARNIC_AUX_STATE::ElectricLocker)) {
            m_pLiveViewMenuMgr->SetElecChecked(*on);
            m_pLiveViewMenuMgr->SetElecState(*on);
        }
    } else {
        m_pLiveViewMenuMgr->RemoveElecAction();
    }

    const bool bLocks = HasSeparateLocks(*pDevice);
    m_pLiveViewMenuMgr->SetActionVisible(Action::UnlockDoor, !bLocks);
    m_pLiveViewMenuMgr->SetActionVisible(Action::LockMenu, bLocks);
}

void CStreamPlayWindow::OnLiveViewActionToggled(LiveViewAction enumActionType, bool bToggle)
{
    if (enumActionType == Action::ElecLocker)
        SetElecLocker(bToggle);
    else if (enumActionType == Action::Siren)
        SetSiren(bToggle);
}

void CStreamPlayWindow::SetElecLocker(bool bOpen)
{
    if (SwitchAuxOutput(Sarnic::AuxType::ElectricLocker, bOpen,
                        bOpen ? tr("Open elec locker failed!") : tr("Close elec locker failed!"))) {
        m_pLiveViewMenuMgr->SetElecState(bOpen);
    } else {
        m_pLiveViewMenuMgr->SetElecChecked(!bOpen);
    }
}

void CStreamPlayWindow::SetSiren(bool bOpen)
{
    if (SwitchAuxOutput(Sarnic::AuxType::Siren, bOpen,
                        bOpen ? tr("Open siren failed!") : tr("Close siren failed!"))) {
        m_pLiveViewMenuMgr->SetSirenState(bOpen);
    } else {
        m_pLiveViewMenuMgr->SetSirenChecked(!bOpen);
    }
}

bool CStreamPlayWindow::SwitchAuxOutput(std::uint32_t uType, bool bOpen, const QString& strFailure)
{
    constexpr std::uint32_t FirstOutput = 1;

    const ICamera* pCamera = GetPreviewCamera();
    if (!pCamera)
        return false;
    if (SARNIC_AlarmHostAuxControl(pCamera->GetLoginID(), uType, FirstOutput, bOpen))
        return true;
    Strativa::InformationMgr()->ShowInfoAtRightBottomANDAddEvent(
        strFailure + ClientController()->GetErrorInfo(), this);
    return false;
}

void CStreamPlayWindow::OnDoorActionTriggered(LiveViewAction enumActionType)
{
    static const QMap<Action, std::pair<DoorCommand, bool>> commands = {
        {Action::OpenDoor, {DoorCommand::Once, true}},
        {Action::CloseDoor, {DoorCommand::Once, false}},
        {Action::RemainOpen, {DoorCommand::Always, true}},
        {Action::RemainClosed, {DoorCommand::Always, false}},
    };

    const ICamera* pCamera = GetPreviewCamera();
    if (!commands.contains(enumActionType) || !pCamera || pCamera->GetLinkedDoorID() == InvalidID)
        return;
    ShowMessage(tr("The access control point is added to the execution queue. "
                   "Please check access control point status."));
    const auto [enumCommand, bOpen] = commands[enumActionType];
    ClientController()->AcsDoorControl(pCamera->GetLinkedDoorID(), enumCommand, bOpen);
}

void CStreamPlayWindow::UnlockDoor(uint uUnLockType)
{
    if (const ICamera* pCamera = GetPreviewCamera())
        emit SignalUnlockDoor(pCamera->GetID(), uUnLockType);
}

void CStreamPlayWindow::ConfigureLinkageAccessPoint()
{
    ICamera* pCamera = GetPreviewCamera();
    if (!pCamera)
        return;

    const Tesselkit::CScopedDialog pDialog(new CLinkageAccessPoint(this));
    if (pCamera->GetLinkedDoorID() != InvalidID)
        pDialog->SetAccessPointID(pCamera->GetLinkedDoorID());
    if (pDialog->exec() != QDialog::Accepted || !pDialog)
        return;

    if (pDialog->GetAccessPointID() == pCamera->GetLinkedDoorID())
        ShowMessage(tr("Save successful."));
    else if (pCamera->SetLinkedDoorID(pDialog->GetAccessPointID()))
        ShowMessage(tr("Save successful. It will take effect after reconnecting."));
    else
        ShowMessage(tr("Save failed."));
}

void CStreamPlayWindow::UpdateDoorControls(const ICamera& camera)
{
    const IAbstractVelquinDevice* pDevice = FindVelquinDevice(&camera);
    if (const bool bIntercom = IsIntercom(camera); !bIntercom || pDevice) {
        const bool bLocks = bIntercom && HasSeparateLocks(*pDevice);
        m_pStateBarSupportTimeSlider->SetUnlockDoorVisible(bIntercom && !bLocks);
        m_pStateBarSupportTimeSlider->SetLockVisible(bLocks);
    }

    const bool bLinkedDoor = camera.GetLinkedDoorID() != InvalidID;
    m_pStateBarSupportTimeSlider->SetDoorActionVisible(bLinkedDoor);
    m_pLiveViewMenuMgr->SetActionVisible(Action::DoorMenu, bLinkedDoor);
    m_pLiveViewMenuMgr->SetActionVisible(Action::LinkageAccessPoint,
                                         ClientController()->IsSupportAccessControl());
}
