#include "OvraPlayWindow/ui/Bar/StreamPlayStateBarSupportTimeSlider.h"

#include "OvraPlayWindow/controller/Playback/InstantPlaybackController.h"
#include "OvraPlayWindow/controller/Playback/ParsePlaybackFile.h"
#include "OvraPlayWindow/ui/Playback/BasePlayDisplayWnd.h"
#include "Replora/PlaybackFile.h"
#include "Strativa/PublicClientController.h"
#include "Tesselkit/MultiTimeSlider.h"

#include <QEvent>
#include <QVBoxLayout>

#include <utility>

namespace OvraPlayWindow {

using Tesselkit::CMultiTimeSlider;

namespace {

constexpr int ToolBarHeight = 26;
constexpr int SliderHeight = 24;
constexpr int Track = 0;
constexpr auto Span = Tesselkit::TimeSliderOneScale::TenMinutes;

} // namespace

CStreamPlayStateBarSupportTimeSlider::CStreamPlayStateBarSupportTimeSlider(
    CLiveViewMenuMgr* pLiveViewMenu, CPlaybackMenuManager* pPlaybackMenu,
    CBasePlayDisplayWnd* pDisplayWnd, QWidget* pParent)
    : QFrame(pParent),
      m_pTimeSlider(new CMultiTimeSlider(this)),
      m_pToolBar(new CStreamPlayToolBar(pLiveViewMenu, pPlaybackMenu, this))
{
    m_pTimeSlider->SetShowSimplifyMode();
    m_pTimeSlider->SetSpanType(Span);
    m_pTimeSlider->setFixedHeight(m_pTimeSlider->GetHintHeight());
    m_pTimeSlider->CloseSynTime();
    m_pTimeSlider->installEventFilter(this);
    m_pToolBar->setFixedHeight(ToolBarHeight);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins({});
    pLayout->setSpacing(0);
    pLayout->addWidget(m_pTimeSlider);
    pLayout->addWidget(m_pToolBar);

    using Bar = CStreamPlayStateBarSupportTimeSlider;
    using Controller = CInstantPlaybackController;
    if (pDisplayWnd)
        m_pController = qobject_cast<Controller*>(pDisplayWnd->GetController());
    if (m_pController) {
        connect(m_pController, &Controller::SignalUpdateOSDTime, this, &Bar::OnUpdateTimeSlider);
        connect(m_pController, &Controller::SignalPlaybackStopped, this, &Bar::OnStopPlayBack);
        connect(m_pController, &Controller::SignalSearchFileSucc, this, &Bar::OnPhasePlaybackFile);
    }
    connect(m_pTimeSlider, &CMultiTimeSlider::SignalMouseClick, this, &Bar::OnTimeSliderClicked);
    connect(m_pToolBar, &CStreamPlayToolBar::SignalToolButtonPressed, this,
            &Bar::SignalToolButtonPressed);
}

void CStreamPlayStateBarSupportTimeSlider::SetPlayMode(PlayMode enumMode, bool bReverse)
{
    if (m_bFrozen)
        return;
    m_enumMode = enumMode;
    m_pTimeSlider->setVisible(enumMode == PlayMode::Playback);
    m_pToolBar->SetPlayMode(enumMode, bReverse);
    emit SignalChangedToolBarHeight(GetToolBarHeight());
}

int CStreamPlayStateBarSupportTimeSlider::GetToolBarHeight() const
{
    return (Strativa::ClientController()->IsShowPlayWindowToolbar() ? ToolBarHeight : 0)
           + (m_enumMode == PlayMode::LiveView ? 0 : SliderHeight);
}

void CStreamPlayStateBarSupportTimeSlider::ChangeTimeRange(const QDate& dateBegin,
                                                           const QDate& dateEnd)
{
    m_pTimeSlider->Reset();
    m_pTimeSlider->SetTimeRange(dateBegin, dateEnd);
}

void CStreamPlayStateBarSupportTimeSlider::OnUpdateTimeSlider(time_t tmPlay)
{
    m_pTimeSlider->SetPlayTime(Track, tmPlay, false);
    if (std::exchange(m_bFirstUpdate, false)) {
        m_pTimeSlider->SetSpanType(Span);
        m_pTimeSlider->SetCurrentTime(tmPlay);
    }
}

void CStreamPlayStateBarSupportTimeSlider::OnStopPlayBack()
{
    m_bFirstUpdate = true;
    if (m_enumMode == PlayMode::LiveView)
        SetPlayMode(PlayMode::LiveView, false);
}

void CStreamPlayStateBarSupportTimeSlider::OnTimeSliderClicked(time_t tmClicked)
{
    if (m_pController)
        m_pController->SetPlaybackTime(tmClicked);
}

void CStreamPlayStateBarSupportTimeSlider::OnPhasePlaybackFile()
{
    if (!m_pController)
        return;
    std::vector<Replora::CPlaybackFile*> vcFiles;
    m_pController->GetPlaybackFiles(vcFiles);

    QList<CMultiTimeSlider::Segment> listSegments;
    for (Replora::CPlaybackFile* pFile : vcFiles) {
        CMultiTimeSlider::Segment segment;
        segment.begin = QDateTime::fromSecsSinceEpoch(pFile->GetFileBegTime());
        segment.end = QDateTime::fromSecsSinceEpoch(pFile->GetFileEndTime());
        CParsePlaybackFile::RecordTypeBrush(pFile, segment);
        listSegments.append(segment);
    }
    m_pTimeSlider->ClearTime(Track);
    m_pTimeSlider->AddTime(listSegments, Track);
    SetPlayMode(PlayMode::Playback, m_pController->IsSupportReversePlayback());
}

bool CStreamPlayStateBarSupportTimeSlider::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // A press that the slider does not take for itself goes on to the play window.
    if (pWatched == m_pTimeSlider && pEvent->type() == QEvent::MouseButtonPress)
        pEvent->ignore();
    return QFrame::eventFilter(pWatched, pEvent);
}

} // namespace OvraPlayWindow
