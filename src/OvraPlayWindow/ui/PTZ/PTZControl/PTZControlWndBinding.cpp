// The panel's camera, its abilities, and the other panels of that camera.

#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControlWnd.h"

#include "Fundix/Error.h"
#include "OvraPlayWindow/controller/Common/CameraFacts.h"
#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientController.h"
#include "ovraclient/Camera.h"
#include "ui_PTZControl.h"

using ovraclient::ICamera;
using OvraPlayWindow::IsCloudCamera;
namespace Error = Sarnic::Error;

namespace {

QString GetDeviceErrorText(unsigned int uError)
{
    return Strativa::ClientController()->GetErrorInfoByCode(Fundix::Error::Module::DeviceSdk,
                                                            static_cast<int>(uError));
}

} // namespace

bool CPTZControlWnd::IsValidCamera(const ICamera* pCamera)
{
    return ovraclient::IsUsable(pCamera);
}

bool CPTZControlWnd::SetPtzCamera(ICamera* pCamera, const std::string& strCloudSession)
{
    m_strCloudSession = strCloudSession;
    const bool bUsable = IsValidCamera(pCamera);
    if (bUsable && GetPtzCamera() && GetPtzCamera()->GetID() == pCamera->GetID())
        return true;

    StopStartedMoves();
    if (!bUsable)
        m_pUi->m_pContentFrame->setEnabled(m_bFishEye);
    if (!pCamera && m_bFishEye)
        return true;

    m_bEagleEye = pCamera && OvraPlayWindow::IsEagleEye(*pCamera);
    m_bCloudCamera = bUsable && IsCloudCamera(*pCamera);
    m_pUi->m_pBtnPresetAdd->setVisible(m_bCloudCamera);
    m_pUi->m_pTabWidget->setCurrentIndex(0);
    m_control.SetCamera(pCamera);
    ForgetCamera();
    if (!bUsable)
        return true;

    if (m_bCloudCamera)
        OnUpdateTable();
    else if (!m_bAbilityCache)
        LoadPtzAbilityFromDevice(pCamera);
    else if (NeedPtzAbilityFromDevice(pCamera))
        emit SignalNeedGetAbilityFromDevice();
    else
        LoadPtzAbilityFromCache(pCamera);
    RegisterPtzWindow(this);
    return true;
}

// Not every camera gets its abilities read, and none may inherit the former one's.
void CPTZControlWnd::ForgetCamera()
{
    emit ClosePresetDlg();
    GetPtzWindowRegistry().remove(this);
    m_abilities = {};
    m_bManualFaceSnap = false;
    ResetPresetNames();
    FillPatternCombo();
    FillPatrolRouteCombo();
    emit SetDefaultTableSig();
    emit UpdateBtnsStateSig();
}

void CPTZControlWnd::SetPtzEnabled(bool bEnabled)
{
    if (!bEnabled) {
        StopStartedMoves();
        m_pUi->m_pTabWidget->setCurrentIndex(0);
    }
    m_pUi->m_pContentFrame->setEnabled(bEnabled);
}

bool CPTZControlWnd::LoadPtzAbilityFromDevice(ICamera* pCamera)
{
    if (!pCamera)
        return false;

    unsigned int uTrackError = Error::None;
    if (!m_bAbilityCache || !m_abilities.LoadTrackFromCache(*pCamera)) {
        uTrackError = m_abilities.LoadTrackFromDevice(*pCamera);
        if (uTrackError == Error::None || uTrackError == Error::NotSupported)
            m_abilities.SaveTrackToCache(*pCamera);
        else
            emit SignalShowLastErrorInfoGetAbilityFailed(GetDeviceErrorText(uTrackError),
                                                         tr("Failed to get event ability."));
    }

    unsigned int uPtzError = Error::None;
    if (!m_bAbilityCache || !m_abilities.LoadPtzFromCache(*pCamera)) {
        uPtzError = m_abilities.LoadPtzFromDevice(*pCamera);
        const bool bHasNone = uPtzError == Error::NotSupported || uPtzError == Error::NoSuchAbility;
        if (uPtzError != Error::None && !bHasNone)
            emit SignalShowLastErrorInfoGetAbilityFailed(GetDeviceErrorText(uPtzError),
                                                         tr("Failed to get PTZ ability."));
        if (m_bAbilityCache
            && (bHasNone || (uTrackError == Error::None && uPtzError == Error::None)))
            m_abilities.SavePtzToCache(*pCamera);
    }

    emit SignalUpdateAbility();
    return uTrackError == Error::None && uPtzError == Error::None;
}

bool CPTZControlWnd::LoadPtzAbilityFromCache(ICamera* pCamera)
{
    if (!pCamera || !m_bAbilityCache)
        return false;
    m_abilities.LoadTrackFromCache(*pCamera);
    m_abilities.LoadPtzFromCache(*pCamera);
    emit SignalUpdateAbility();
    return true;
}

bool CPTZControlWnd::NeedPtzAbilityFromDevice(ICamera* pCamera) const
{
    if (!pCamera)
        return false;
    if (!m_bAbilityCache)
        return true;
    PtzAbilities cached;
    return !IsCloudCamera(*pCamera)
           && !(cached.LoadTrackFromCache(*pCamera) && cached.LoadPtzFromCache(*pCamera));
}

void CPTZControlWnd::OnUpdateAfterGetAbility()
{
    FillPatternCombo();
    FillPatrolRouteCombo();
    emit UpdateTableSig();
    OnTabChanged(m_pUi->m_pTabWidget->currentIndex());
    m_bManualFaceSnap = m_control.GetManualFaceSnap();
    emit UpdateBtnsStateSig();
}

void CPTZControlWnd::OnShowLastErrorInfoGetAbilityFailed(const QString& strErrorInfo,
                                                         const QString& strUiInfo)
{
    if (GetPtzCamera())
        Strativa::InformationMgr()->ShowLastErrorInfo(strErrorInfo, m_control.GetCameraName(),
                                                      strUiInfo, this);
}

QMap<CPTZControlWnd*, unsigned int>& CPTZControlWnd::GetPtzWindowRegistry()
{
    static QMap<CPTZControlWnd*, unsigned int> registry;
    return registry;
}

bool CPTZControlWnd::RegisterPtzWindow(CPTZControlWnd* pPanel)
{
    if (!pPanel || !pPanel->GetPtzCamera())
        return false;
    GetPtzWindowRegistry().insert(pPanel, pPanel->GetPtzCamera()->GetID());
    return true;
}

void CPTZControlWnd::SyncPtzStateAcrossWindows(SyncKind enumKind, int iValue)
{
    if (!GetPtzCamera())
        return;
    for (CPTZControlWnd* pPanel : GetPtzWindowRegistry().keys(GetPtzCamera()->GetID()))
        pPanel->ApplySyncedPtzState(enumKind, iValue);
}

void CPTZControlWnd::ApplySyncedPtzState(SyncKind enumKind, int iValue)
{
    switch (enumKind) {
    case SyncKind::AutoPan:
        return UpdateAutoPanButton();
    case SyncKind::Light:
        return UpdateLightButton();
    case SyncKind::Wiper:
        return UpdateWiperButton();
    case SyncKind::PresetName:
        return RefreshPresetName(iValue);
    case SyncKind::Deicing:
        return UpdateDeicingButton();
    case SyncKind::Pattern:
        return UpdatePatternButtons();
    case SyncKind::Patrol:
        return UpdatePatrolButtons();
    }
}
