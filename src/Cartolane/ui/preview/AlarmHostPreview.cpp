#include "Cartolane/ui/preview/AlarmHostPreview.h"

#include "OvraPlayWindow/controller/LiveView/LiveViewPlaybackPlugin.h"
#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"
#include "ui_DlgAlarmHostPreview.h"

#include <QResizeEvent>

using ovraclient::InvalidID;

namespace Cartolane {

namespace {

using Live = LiveViewAction;
using Play = OvraPlayWindow::PlaybackActionType;

const QList<Live> LiveViewActions = {Live::Snapshot, Live::PrintSnapshot, Live::EmailSnapshot,
                                     Live::Record,   Live::WindowPtz,     Live::EZoom,
                                     Live::Playback, Live::Talk,          Live::Sound};
const QList<Play> PlaybackActions = {
    Play::SequencePlay,  Play::Pause,       Play::Stop,        Play::Fast,
    Play::Slow,          Play::SingleFrame, Play::DigitalZoom, Play::QuickAddTag,
    Play::CustomAddTag,  Play::EditTag,     Play::Snapshot,    Play::PrintSnapshot,
    Play::EmailSnapshot, Play::Record,      Play::Sound,       Play::Preview};

constexpr int GridColumns = 2;
constexpr int GridSpacing = 6;

/// Has no times of its own, which leaves a playback to the device's clock.
class CAlarmHostLiveViewPlaybackPlugin : public CLiveViewPlaybackPlugin
{
public:
    std::time_t GetBeginTime() override { return 0; }
    std::time_t GetEndTime() override { return 0; }
    std::time_t GetCurrentTime() override { return 0; }
};

} // namespace

CAlarmHostPreview::CAlarmHostPreview(QWidget* pParent)
    : CBasePreviewDlg(pParent),
      m_ui(std::make_unique<Ui::DlgAlarmHostPreview>()),
      m_pMaxNormalBtn(AddTitleButton("m_pMaxNormalBtn"))
{
    m_arrCameraID.fill(InvalidID);
    SetTitle(tr("Preview"));
    m_ui->setupUi(GetSetUpUiWidget());
    CreatePlayWindows(WindowCount, {LiveViewActions, PlaybackActions},
                      std::make_unique<CAlarmHostLiveViewPlaybackPlugin>(), m_ui->m_pPreviewFrame);
    connect(m_pMaxNormalBtn, &QToolButton::clicked, this, &CAlarmHostPreview::OnMaxNormalSwitch);

    // Growing to this size only after the first showing would bring up the restore look.
    SetNormalSize();
}

CAlarmHostPreview::~CAlarmHostPreview() = default;

void CAlarmHostPreview::SetCameraIds(std::vector<ID> vcCameraIDs)
{
    m_vecCameraID = std::move(vcCameraIDs);

    delete m_ui->m_pPreviewFrame->layout();
    auto* pGrid = new QGridLayout(m_ui->m_pPreviewFrame);
    pGrid->setContentsMargins({});
    pGrid->setSpacing(GridSpacing);
    const int iShown = m_vecCameraID.size() > 1 ? WindowCount : 1;
    for (int i = 0; i < WindowCount; ++i) {
        if (i < iShown)
            pGrid->addWidget(GetPlayWindow(i), i / GridColumns, i % GridColumns);
        GetPlayWindow(i)->setVisible(i < iShown);
    }
}

void CAlarmHostPreview::StartAllPreview()
{
    const int iCount = static_cast<int>(m_vecCameraID.size());
    for (int i = 0; i < WindowCount; ++i)
        SetLiveCamera(i < iCount ? m_vecCameraID[i] : InvalidID, i);
}

void CAlarmHostPreview::SetLiveCamera(ID idCamera, int iWindow)
{
    if (iWindow < 0 || iWindow >= WindowCount)
        return;
    StopWindow(iWindow);
    if (idCamera != InvalidID
        && GetPlayWindow(iWindow)->StartPreview(idCamera, ovraclient::Stream::Default))
        m_arrCameraID[iWindow] = idCamera;
}

void CAlarmHostPreview::StopWindow(int iWindow)
{
    StopPlayWindow(GetPlayWindow(iWindow));
    m_arrCameraID[iWindow] = InvalidID;
}

void CAlarmHostPreview::OnCameraRemoved(ID idCamera)
{
    for (int i = 0; i < WindowCount; ++i) {
        if (m_arrCameraID[i] == idCamera)
            StopWindow(i);
    }
}

void CAlarmHostPreview::SetNormalSize()
{
    ShowNormal(NormalSize);
    SetSizeLook(m_pMaxNormalBtn, SizeLook::Maximise);
}

void CAlarmHostPreview::SetMaxSize()
{
    Maximize();
    SetSizeLook(m_pMaxNormalBtn, SizeLook::Restore);
}

void CAlarmHostPreview::OnMaxNormalSwitch()
{
    if (IsMaximize())
        SetNormalSize();
    else
        SetMaxSize();
}

void CAlarmHostPreview::resizeEvent(QResizeEvent* pEvent)
{
    const QSize oldSize = pEvent->oldSize();
    const QSize newSize = pEvent->size();
    if (!oldSize.isValid() || !newSize.isValid())
        return;
    const bool bGrown = newSize.width() > oldSize.width() && newSize.height() > oldSize.height();
    SetSizeLook(m_pMaxNormalBtn, bGrown ? SizeLook::Restore : SizeLook::Maximise);
    CBasePreviewDlg::resizeEvent(pEvent);
}

void CAlarmHostPreview::closeEvent(QCloseEvent* pEvent)
{
    for (int i = 0; i < WindowCount; ++i)
        StopWindow(i);
    CBasePreviewDlg::closeEvent(pEvent);
}

} // namespace Cartolane
