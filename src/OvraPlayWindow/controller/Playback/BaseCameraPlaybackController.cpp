#include "OvraPlayWindow/controller/Playback/BaseCameraPlaybackController.h"

#include "OvraPlayWindow/controller/Common/StreamKeyCheck.h"
#include "OvraPlayWindow/controller/Playback/CameraPlaybackDelegate.h"
#include "OvraPlayWindow/controller/Playback/PlaybackAbilityManager.h"
#include "OvraPlayWindow/controller/Thermometry/PlaybackThermometricData.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"
#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientController.h"
#include "Tesselkit/Text.h"
#include "Tesselkit/Utility.h"

#include <QTimer>

using Strativa::ClientController;
using Strativa::InformationMgr;
using Tesselkit::ConvertToUnicode;

// The controller's life, its parameters, and what it tells the operator.
namespace OvraPlayWindow {

namespace {

constexpr std::chrono::milliseconds OSDInterval{300};

} // namespace

CBaseCameraPlaybackController::CBaseCameraPlaybackController(QObject* pParent)
    : CAbstractPlaybackController(pParent),
      m_pThermometricData(std::make_unique<CPlaybackThermometricData>()),
      m_pEngine(std::make_unique<Replora::CPlaybackCamera>()),
      m_pDelegate(new CCameraPlaybackDelegate(this)),
      m_pOSDTimer(new QTimer(this)),
      m_tClipStart(std::time(nullptr))
{
    using Self = CBaseCameraPlaybackController;
    qRegisterMetaType<CPlaybackRemoteEvent>();
    qRegisterMetaType<QMap<int, QPolygon>>("QMap<int,QPolygon>");
    qRegisterMetaType<time_t>("time_t");

    connect(this, &Self::SignalPlaybackEvent, this, &Self::OnPlaybackEvent);
    m_pOSDTimer->setInterval(OSDInterval);
    connect(m_pOSDTimer, &QTimer::timeout, this, &Self::OnTimerout);
    connect(m_pThermometricData.get(), &CPlaybackThermometricData::SignalRealPlaybackRect, this,
            &Self::OnRealRects);
    m_pEngine->RegisterObserver(this);
}

CBaseCameraPlaybackController::~CBaseCameraPlaybackController()
{
    StopObserving();
    CBaseCameraPlaybackController::Clear();
    CPlaybackAbilityManager::Instance()->RemoveReversePlayback(m_pEngine.get());
}

void CBaseCameraPlaybackController::StopObserving()
{
    m_pEngine->SyncUnregisterObserver(this);
}

void CBaseCameraPlaybackController::SetPlaybackDelegate(CAbstractCameraPlaybackDelegate* pDelegate)
{
    m_pDelegate = pDelegate;
}

CPlaybackMenuManager* CBaseCameraPlaybackController::GetPlaybackMenu() const
{
    return m_pMenu;
}

ovraclient::ICamera* CBaseCameraPlaybackController::GetCamera() const
{
    return ClientController()->GetICameraByID(m_struCamera.nCameraID);
}

bool CBaseCameraPlaybackController::SetPlaybackParams(
    ovraclient::ICamera* pCamera, const std::vector<Replora::CPlaybackFile*>& vcFiles, bool bFlag)
{
    if (!m_pPlayWnd || !pCamera)
        return false;

    // The engine would stop by itself, but leave us the state of the playback before.
    StopPlayback();
    m_bParamsFlag = bFlag;
    UpdateInitState();

    const bool bSet = m_pEngine->SetParams(m_pPlayWnd, pCamera, vcFiles);
    m_struCamera = bSet ? pCamera->GetCameraStruct() : ovraclient::CameraStruct();
    Check(bSet);
    emit SignalParamChanged();
    if (bSet)
        UpdateReadyState();
    return bSet;
}

void CBaseCameraPlaybackController::Clear()
{
    StopPlayback();
    emit SignalAboutToClear(m_struCamera.nCameraID);
    m_pEngine->DisableParams();
    m_struCamera = {};
    UpdateInitState();
    CPlaybackAbility::Reset();
    emit SignalParamChanged();
    m_bFirstTimePending = false;
}

void CBaseCameraPlaybackController::SkylumePlayCallback(int iType, int iErrorModule, int iErrorCode)
{
    m_pEngine->SkylumePlayCallback(iType, iErrorModule, iErrorCode);
    if (iType == Replora::CPlaybackCamera::SkylumeError)
        emit SignalSkylumePlayException(iErrorModule, iErrorCode);
}

bool CBaseCameraPlaybackController::VerifyStreamKey(ovraclient::ICamera* pCamera)
{
    return IsStreamKeyRejected(pCamera);
}

bool CBaseCameraPlaybackController::Check(bool bSucceeded, const QString& strOperation)
{
    if (!bSucceeded) {
        InformationMgr()->ShowLastErrorInfo(ClientController()->GetErrorInfo(),
                                            ConvertToUnicode(m_struCamera.strName), strOperation,
                                            ParentWindow());
    }
    return bSucceeded;
}

void CBaseCameraPlaybackController::ShowEventError(const CPlaybackRemoteEvent& event,
                                                   const QString& strOperation)
{
    InformationMgr()->ShowLastErrorInfo(
        ClientController()->GetErrorInfoByCode(event.GetErrorModule(), event.GetErrorCode()),
        ConvertToUnicode(event.GetCameraStruct().strName), strOperation, ParentWindow());
}

void CBaseCameraPlaybackController::ShowInsufficientSpace()
{
    InformationMgr()->ShowInfoAtRightBottomANDAddEvent(InsufficientSpaceText(), ParentWindow());
}

QWidget* CBaseCameraPlaybackController::ParentWindow()
{
    return Tesselkit::GetParentWindow(this);
}

} // namespace OvraPlayWindow
