/*
 * Runs the preview engine for one play window and carries its notifications to the GUI thread.
 * Commands such as StartPreview act on the engine directly, while the menu and the messages follow
 * later, when the engine reports back. OnPreviewNotify filters those reports and emits a signal,
 * whose queued delivery reaches OnUpdateLiveViewState. Each side keeps its own flag for a lost
 * stream, because the engine may be several notifications ahead of the GUI.
 */
#include "OvraPlayWindow/controller/LiveView/LiveViewController.h"

#include "OvraPlayWindow/controller/Common/CameraFacts.h"
#include "OvraPlayWindow/controller/Common/StreamKeyCheck.h"
#include "OvraPlayWindow/controller/LiveView/LiveViewControllerPlugin.h"
#include "OvraPlayWindow/controller/LiveView/PreviewCycleWrapper.h"
#include "OvraPlayWindow/ui/Menu/LiveViewMenuMgr.h"
#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientController.h"

#include <QCoreApplication>
#include <QWidget>

using namespace ovraclient;
using namespace OvraPlayWindow;
using Livora::PreviewCode;
using Strativa::ClientController;
using Strativa::InformationMgr;

namespace {

int StreamTypeFor(const ICamera& camera, int iWanted)
{
    // A zero channel is always asked for its main stream. The cloud mapping comes after that, so a
    // cloud zero channel for which Sub was wanted ends up with CloudMain.
    const int iStreamType = ClientController()->IsZeroChannel(&camera) ? Stream::Main : iWanted;
    if (IsCloudCamera(camera) && iStreamType == Stream::Main)
        return Stream::CloudMain;
    if (IsCloudCamera(camera) && iStreamType == Stream::Sub)
        return Stream::CloudSub;
    return iStreamType;
}

/// Whether the stream counts as lost after a notification.
bool IsLostAfter(PreviewCode enumCode, bool bLostBefore)
{
    switch (enumCode) {
    case PreviewCode::StreamLost:
    case PreviewCode::ConnectFailed:
        return true;
    case PreviewCode::Stopped:
    case PreviewCode::Reconnected:
    case PreviewCode::PictureSizeKnown:
        return false;
    default:
        // Other notifications say nothing about the connection: after StreamLost, a RecordStopped
        // leaves the stream lost.
        return bLostBefore;
    }
}

} // namespace

CLiveViewController::CLiveViewController(QWidget* pParent, QWidget* pPlayWidget,
                                         CLiveViewMenuMgr* pMenu,
                                         CLiveViewControllerPlugin* pPlugin)
    : QObject(pParent),
      m_pParent(pParent),
      m_pPlayWidget(pPlayWidget),
      m_pPreview(std::make_unique<Livora::CPreviewICamera>()),
      m_pCycle(std::make_unique<CPreviewCycleWrapper>()),
      m_pMenu(pMenu),
      m_pPlugin(pPlugin)
{
    using Client = Strativa::CPublicClientController;
    using Self = CLiveViewController;

    // Queued signals copy their arguments, and Qt can do that only for registered types.
    qRegisterMetaType<CLiveViewEvent>("CLiveViewEvent");
    qRegisterMetaType<CycleState>();
    qRegisterMetaType<ToolbarStruct>();
    m_pPreview->RegisterObserver(this);

    // The signal is emitted on the engine's thread and this object lives on the GUI thread, so
    // Qt's automatic connection queues the call.
    connect(this, &Self::SignalUpdateLiveViewState, this, &Self::OnUpdateLiveViewState);
    connect(ClientController(), &Client::SignalCameraVoiceTalkStateChanged, this,
            &Self::OnUpdateVoiceTalkState);
    connect(ClientController(), &Client::SignalIPCameraVoiceTalkStateChanged, this,
            &Self::OnUpdateIPVoiceTalkState);
    connect(ClientController(), &Client::SignalCustomPlayWindowToolBarChanged, this,
            &Self::SignalCustomPlayWindowToolBarChanged);
    if (m_pMenu) {
        DisableIdleActions();
        connect(m_pMenu, &CLiveViewMenuMgr::SignalMenuShow, this, &Self::OnMenuShow);
    }
}

CLiveViewController::~CLiveViewController()
{
    // Cleared before StopPreview, so that nothing called from here on reaches for the menu, the
    // look-up or the parent widget. Stopping still finds its camera, since GetPreviewCamera asks
    // the engine and not the look-up.
    m_pParent = nullptr;
    m_pMenu = nullptr;
    m_pPlugin = nullptr;
    StopPreview();
    m_pPreview->SyncUnregisterObserver(this);
    // The last recording's file may still wait for its name and its log records.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

ICamera* CLiveViewController::FindCamera(ID idCamera) const
{
    ICamera* pCamera = m_pPlugin ? m_pPlugin->GetCameraByID(idCamera) : nullptr;
    // The id is compared again, so a look-up that answers with a different camera counts as a
    // miss.
    return IsUsable(pCamera) && pCamera->GetID() == idCamera ? pCamera : nullptr;
}

ICamera* CLiveViewController::GetPreviewCamera() const
{
    return IsPreview() ? m_pPreview->GetPreviewCamera() : nullptr;
}

bool CLiveViewController::StartPreview(ID idCamera, int iStreamType)
{
    // Looked up before anything is stopped: an unknown id leaves the running preview alone.
    ICamera* pCamera = FindCamera(idCamera);
    if (!pCamera)
        return false;
    StopPreview();
    if (!CheckCameraRight(Right::LiveView, pCamera, m_pParent))
        return false;

    m_bEagleEye = IsEagleEye(*pCamera);
    m_pPreview->SetParam(pCamera);
    m_pPreview->SetDeviceIsEagle(m_bEagleEye);
    if (!m_pPreview->StartPreview(m_pPlayWidget, StreamTypeFor(*pCamera, iStreamType))) {
        // The engine must not keep a pointer to a camera that it does not show.
        m_pPreview->SetParam(nullptr);
        return ShowFailure(pCamera, QObject::tr("starts preview failed."));
    }
    ClientController()->WriteLiveViewLog(LogType::LiveViewStarted, pCamera->GetCameraStruct());
    return true;
}

void CLiveViewController::StopPreview()
{
    // Fetched first, because GetPreviewCamera answers null once the preview is closed and the log
    // entry below still needs the camera.
    ICamera* pCamera = GetPreviewCamera();
    StopRecord();
    CloseSoundIfOpen();
    StopTalk(pCamera);
    // A cycle is ended by StopCycle alone; closing the single preview and writing its log entry
    // belong to the other branch.
    if (IsCycle()) {
        StopCycle();
    } else if (pCamera) {
        ClosePreview();
        ClientController()->WriteLiveViewLog(LogType::LiveViewStopped, pCamera->GetCameraStruct());
    }
}

void CLiveViewController::RemoveCamera(ID idCamera)
{
    // By id: the look-up may already have forgotten the camera.
    ICamera* pShown = GetPreviewCamera();
    // Unlike StopPreview, this writes no entry for a stopped live view.
    if (pShown && pShown->GetID() == idCamera) {
        StopTalk(pShown);
        ClosePreview();
    }
    // The loop runs over a returned copy of the list, so removing a camera from the cycle does not
    // disturb it.
    for (const ICamera* pCamera : GetCycleCameras()) {
        if (pCamera->GetID() == idCamera)
            m_pCycle->RemoveCamera(pCamera);
    }
    if (GetCycleCameras().empty())
        StopCycle();
}

void CLiveViewController::ClosePreview()
{
    // Stopped first, then detached, so the camera pointer stays valid for as long as the stream
    // runs.
    m_pPreview->StopPreview();
    m_pPreview->SetParam(nullptr);
}

bool CLiveViewController::VerifyDeviceCheckInfo(ICamera* pCamera)
{
    return IsStreamKeyRejected(pCamera);
}

IToolbarConfig* CLiveViewController::GetToolbarConfig()
{
    return ClientController()->GetToolbarConfig();
}

void CLiveViewController::OnPreviewNotify(const Param& param)
{
    // The flag is updated even when the notification is then dropped. For StreamLost, StreamLost,
    // ConnectFailed, Reconnected, only the second is held back, as the stream already counts as
    // lost by then.
    const bool bWasLost = m_bReconnecting.exchange(IsLostAfter(param.enumCode, m_bReconnecting));
    if (param.enumCode != PreviewCode::StreamLost || !bWasLost)
        emit SignalUpdateLiveViewState(CLiveViewEvent(param));
}

void CLiveViewController::OnUpdateLiveViewState(const CLiveViewEvent& eventLiveView)
{
    const PreviewCode enumCode = eventLiveView.GetCode();
    // Updated ahead of the early return, so the flag stays right even for events that are not
    // handled further. The old value tells Reconnected below whether there was a failure to
    // recover from.
    const bool bWasLost = std::exchange(m_bFailureShown, IsLostAfter(enumCode, m_bFailureShown));
    if (!m_pPlugin && enumCode != PreviewCode::RecordFileFinished)
        return;
    // May be null, if the camera has left the look-up while the event was queued.
    ICamera* pCamera = FindCamera(eventLiveView.GetCameraID());

    switch (enumCode) {
    case PreviewCode::Started:
        HandlePreviewStarted(pCamera);
        break;
    case PreviewCode::Stopped:
        HandlePreviewStopped(pCamera);
        break;
    case PreviewCode::RecordStarted:
        // The time at which the GUI thread handles the event, which can be a little later than the
        // engine's own start.
        m_tRecordStart = std::time(nullptr);
        UpdateRecordAction();
        break;
    case PreviewCode::RecordStopped:
        UpdateRecordAction();
        break;
    case PreviewCode::RecordFileFinished:
        SetRecordFinishFileState(eventLiveView);
        break;
    case PreviewCode::DiskFull:
        InformationMgr()->ShowInformationAtScreenRightBottom(
            QObject::tr("The disk free space is not enough for recording."), m_pParent);
        break;
    case PreviewCode::Reconnected:
        // Silent unless a loss was handled before. A Stopped in between clears the flag, so a
        // later Reconnected shows no message.
        if (bWasLost) {
            InformationMgr()->ShowInfoAtRightBottomANDAddEvent(
                GetCameraName(pCamera) + tr("Reconnect successful."), m_pParent);
        }
        break;
    case PreviewCode::StreamLost:
    case PreviewCode::ConnectFailed:
        HandleStreamFailed(pCamera, eventLiveView.GetErrorModule(), eventLiveView.GetErrorCode());
        break;
    // The menu follows what the engine reports, not what was asked of it.
    case PreviewCode::SoundOpened:
    case PreviewCode::SoundClosed:
        if (m_pMenu)
            m_pMenu->SetSoundState(enumCode == PreviewCode::SoundOpened);
        break;
    default:
        break;
    }
}

void CLiveViewController::HandleStreamFailed(ICamera* pCamera, int iErrorModule, int iErrorCode)
{
    // Closing the temperature display depends on a menu; the message further down does not.
    if (m_pMenu) {
        m_pPreview->CloseShowRegion();
        m_pMenu->SetTemperatureDisplayState(false);
        emit SignalCloseShow();
    }
    if (pCamera) {
        InformationMgr()->ShowLastErrorInfo(
            ClientController()->GetErrorInfoByCode(iErrorModule, iErrorCode),
            GetCameraName(pCamera), tr("Get stream failed, begin reconnect."), m_pParent);
    }
}

bool CLiveViewController::ShowFailure(const ICamera* pCamera, const QString& strOperation) const
{
    InformationMgr()->ShowLastErrorInfo(ClientController()->GetErrorInfo(), GetCameraName(pCamera),
                                        strOperation, m_pParent);
    // Lets a failing command report and return in one statement, as StartPreview does.
    return false;
}
