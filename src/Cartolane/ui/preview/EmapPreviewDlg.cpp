#include "Cartolane/ui/preview/EmapPreviewDlg.h"

#include "OvraPlayWindow/controller/LiveView/LiveViewPlaybackPlugin.h"
#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"
#include "Strativa/PublicClientController.h"

namespace Cartolane {

namespace {

using Live = LiveViewAction;
using Play = OvraPlayWindow::PlaybackActionType;

const QList<Live> LiveViewActions = {Live::Snapshot,  Live::OtherSnapshot, Live::Record,
                                     Live::WindowPtz, Live::EZoom,         Live::Playback,
                                     Live::Talk,      Live::Sound,         Live::SyncTime};
const QList<Play> PlaybackActions = {
    Play::SequencePlay, Play::Pause,         Play::Stop,        Play::Fast,         Play::Slow,
    Play::SingleFrame,  Play::DigitalZoom,   Play::QuickAddTag, Play::CustomAddTag, Play::EditTag,
    Play::Snapshot,     Play::OtherSnapshot, Play::Record,      Play::Sound,        Play::Preview};

constexpr QSize CifButtonSize(32, 20);

/// The button of the current size is disabled, and shows its hover picture.
void ShowCifButton(QToolButton* pButton, const char* pPicture, bool bCurrent)
{
    pButton->setEnabled(!bCurrent);
    pButton->setStyleSheet(
        QString("Tesselkit--CToolButton{border: none;margin:0px;border-image:url("
                ":/OvraClient/Dialog/Images/Public/Control/Dialog/%1%2.png);}")
            .arg(pPicture, bCurrent ? "Hover" : ""));
}

} // namespace

CEmapPreviewDlg::CEmapPreviewDlg(QWidget* pParent)
    : CBasePreviewDlg(pParent),
      m_pBtnCIF(AddTitleButton("m_pBtnCIF")),
      m_pBtn4CIF(AddTitleButton("m_pBtn4CIF")),
      m_pMaxBtn(AddTitleButton("m_pMaxBtn")),
      m_pNormalBtn(AddTitleButton("m_pNormalBtn"))
{
    m_pBtnCIF->setFixedSize(CifButtonSize);
    m_pBtn4CIF->setFixedSize(CifButtonSize);
    SetSizeLook(m_pMaxBtn, SizeLook::Maximise);
    SetSizeLook(m_pNormalBtn, SizeLook::Restore);
    connect(m_pBtnCIF, &QToolButton::clicked, this, &CEmapPreviewDlg::OnCifBtnClicked);
    connect(m_pBtn4CIF, &QToolButton::clicked, this, &CEmapPreviewDlg::On4CifBtnClicked);
    connect(m_pMaxBtn, &QToolButton::clicked, this, &CEmapPreviewDlg::OnShowMax);
    connect(m_pNormalBtn, &QToolButton::clicked, this, &CEmapPreviewDlg::OnShowNormal);
    connect(this, &CBaseDialog::SignalWndSizeStatusChanged, this,
            &CEmapPreviewDlg::OnUpdateTitleStyle);

    GetSetUpUiWidget()->setObjectName("m_pPlayFrame");
    CreatePlayWindows(1, {LiveViewActions, PlaybackActions}, nullptr, GetSetUpUiWidget());
    m_pPlayWindow = GetPlayWindow(0);
    connect(m_pPlayWindow, &CStreamPlayWindow::SignalPlayTypeChanged, this,
            [this] { m_bPlaybackPending = false; });
    SetContentWnd(m_pPlayWindow);
    SetShowMode(Cif);
}

bool CEmapPreviewDlg::StartPreview(ID idCamera)
{
    if (idCamera == m_uCameraID && IsPreview())
        return true;
    StopAndReset();
    return FinishStart(idCamera,
                       m_pPlayWindow->StartPreview(idCamera, ovraclient::Stream::Default));
}

bool CEmapPreviewDlg::StartPlayback(ID idCamera, const QDateTime& time)
{
    StopAndReset();
    ovraclient::ICamera* pCamera = Strativa::ClientController()->GetICameraByID(idCamera);
    m_bPlaybackPending =
        time.isValid() && m_pPlayWindow->GotoPlayback(pCamera, PlaybackLeadSeconds, time);
    return FinishStart(idCamera, m_bPlaybackPending);
}

bool CEmapPreviewDlg::FinishStart(ID idCamera, bool bStarted)
{
    if (bStarted)
        m_uCameraID = idCamera;
    else
        StopAndReset();
    return bStarted;
}

void CEmapPreviewDlg::StopAndReset()
{
    StopPlayWindow(m_pPlayWindow);
    m_uCameraID = ovraclient::InvalidID;
    m_bPlaybackPending = false;
}

bool CEmapPreviewDlg::IsPreview() const
{
    return m_pPlayWindow->IsLiveViewing();
}

bool CEmapPreviewDlg::IsPlaybacking() const
{
    return m_pPlayWindow->IsPlaybacking();
}

void CEmapPreviewDlg::SetShowMode(ShowMode enumMode)
{
    if (enumMode == Maximised) {
        Maximize();
    } else {
        ShowNormal(enumMode == Cif ? CifSize : FourCifSize);
        m_iShowMode = enumMode;
    }
    OnUpdateTitleStyle();
}

void CEmapPreviewDlg::OnUpdateTitleStyle()
{
    const bool bMaximised = IsMaximize();
    m_pMaxBtn->setVisible(!bMaximised);
    m_pNormalBtn->setVisible(bMaximised);
    ShowCifButton(m_pBtnCIF, "Cif", !bMaximised && m_iShowMode == Cif);
    ShowCifButton(m_pBtn4CIF, "4Cif", !bMaximised && m_iShowMode == FourCif);
}

void CEmapPreviewDlg::OnCameraRemoved(ID idCamera)
{
    if (idCamera != m_uCameraID)
        return;
    // The records outlive their camera, and the client keeps the camera for the playback.
    if (IsPreview())
        close();
    else
        m_uCameraID = ovraclient::InvalidID;
}

void CEmapPreviewDlg::closeEvent(QCloseEvent* pEvent)
{
    emit SignalWindowClosed();
    StopAndReset();
    SetShowMode(Cif);
    CBasePreviewDlg::closeEvent(pEvent);
}

} // namespace Cartolane
