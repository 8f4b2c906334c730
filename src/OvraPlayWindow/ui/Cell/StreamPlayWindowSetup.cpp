/*
 * Builds the cell from its surfaces, overlays, tool bar, menus and controllers, connects their
 * signals, and takes it all apart again. The order of construction matters: the menus come first
 * because the tool bar and the controllers are given them, the widgets are stacked in the order of
 * their creation, and the connections come last because they use the finished objects. The
 * destructor first stops camera moves and cuts signals and engine callbacks, and only then deletes
 * the live view controller.
 */
#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"

#include "OvraPlayWindow/controller/Alarm/StreamPlayWindowAlarmListener.h"
#include "OvraPlayWindow/ui/Bar/LiveViewEventTip.h"
#include "OvraPlayWindow/ui/Bar/StreamPlayStateBar.h"
#include "OvraPlayWindow/ui/Bar/StreamPlayStateBarSupportTimeSlider.h"
#include "OvraPlayWindow/ui/Dialog/StreamKeyConfigWindow.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"
#include "OvraPlayWindow/ui/Playback/InstantPlaybackDisplayWnd.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

using namespace OvraPlayWindow;
using Cell = CStreamPlayWindow;

namespace {

constexpr QSize CloseButtonSize(16, 16);
// The selectors match the object name that CreateOverlays gives the button, so the two have to be
// changed together.
constexpr char CloseButtonStyle[] =
    "CStreamPlayWindow QPushButton#m_pCloseBtn{ "
    "border-image:url(:/OvraClient/MainView/Images/MainView/CloseView.png); }"
    "CStreamPlayWindow QPushButton:hover#m_pCloseBtn{ "
    "border-image:url(:/OvraClient/MainView/Images/MainView/CloseViewHover.png); }";

} // namespace

// The unnamed int is not used. The playback pane is created only when listLiveViewActions contains
// Playback; otherwise its pointer stays null, which the playback methods have to allow for.
CStreamPlayWindow::CStreamPlayWindow(const QList<LiveViewAction>& listLiveViewActions,
                                     const QList<PlaybackActionType>& listPlaybackActions,
                                     CLiveViewControllerPlugin* pControllerPlugin,
                                     CLiveViewPlaybackPlugin* pPlaybackPlugin, QWidget* pParent,
                                     int, int iFireInfoMode)
    : QFrame(pParent),
      m_pLiveViewControllerPlugin(pControllerPlugin),
      m_pLiveViewPlaybackPlugin(pPlaybackPlugin),
      m_iFireInfoMode(iFireInfoMode),
      m_pLiveViewMenuMgr(new CLiveViewMenuMgr(this)),
      m_pPlaybackMenuManager(new CPlaybackMenuManager(this)),
      m_pTimerAutoScan(new QTimer(this)),
      m_pTimerPTZControl(new QTimer(this)),
      m_pThermometricData(std::make_unique<CThermometricData>())
{
    m_pLiveViewMenuMgr->SetFireInfoMode(iFireInfoMode);
    m_pLiveViewMenuMgr->CreateMenu(listLiveViewActions);
    m_pLiveViewMenuMgr->SetFireInfoChecked(true);
    m_pPlaybackMenuManager->CreateMenu(listPlaybackActions);

    // From the bottom of the stack to its top.
    CreateSurfaces(listLiveViewActions.contains(LiveViewAction::Playback));
    CreateOverlays();
    CreateToolBar();

    m_pOnScreenPtzController = new COnScreenPtzController(this, m_pLiveViewMenuMgr);
    // Is given the live window and the menu manager, so both must exist by now. The destructor
    // deletes it explicitly.
    m_pLiveViewController =
        new CLiveViewController(this, m_pLiveViewWindow, m_pLiveViewMenuMgr, pControllerPlugin);
    SetLiveManualThermometryData(new CLiveManualThermometryData);

    setAttribute(Qt::WA_AcceptTouchEvents);
    // Delivers mouse moves without a pressed button. Qt sets this for each widget separately, so
    // the surfaces and bars that cover the cell turn it on for themselves.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Makes Qt emit customContextMenuRequested, which ConnectMenus connects to OnShowMenu, instead
    // of handling the menu itself.
    setContextMenuPolicy(Qt::CustomContextMenu);
    setAcceptDrops(true);
    SetFrameStyle(FrameState::NotSelected);

    // From here on signals can reach the slots, which use the widgets and controllers made above.
    ConnectMenus();
    ConnectController();
    ConnectOnScreenPtz();
    ConnectPlayback();
}

CStreamPlayWindow::~CStreamPlayWindow()
{
    // Must run while the preview camera is still known. The panel may outlive the cell, and a move
    // begun here would otherwise have nobody left to stop it. A panel that has turned to another
    // camera is left alone.
    if (CPTZControlWnd* pPanel = GetLivePanel())
        pPanel->StopStartedMoves();

    // The children outlive the members, and the engine's thread calls into some of both.
    for (QObject* pChild : findChildren<QObject*>())
        pChild->disconnect(this);
    // Both callbacks are withdrawn while the controller and the thermometric data still exist,
    // since the engine's thread may use them until then.
    SetDrawCallback(false);
    m_pLiveViewController->UnregisterThermometricDataFun();
    // Deleted here, while the members are still alive. QWidget deletes its remaining children in
    // its own destructor, which runs after the members of this class are gone.
    delete m_pLiveViewController;
}

// Without bInstantPlayback only the live window is made, and m_pInstantPlaybackDisplayWnd stays
// null.
void CStreamPlayWindow::CreateSurfaces(bool bInstantPlayback)
{
    // Both surfaces start at the same place inside the frame, so that one can replace the other.
    // The Ignored policy keeps a size hint, such as that of a label's contents, from influencing
    // the size of the cell.
    const auto prepare = [](QWidget* pSurface) {
        pSurface->move(Margin, Margin);
        pSurface->setMouseTracking(true);
        pSurface->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    };

    m_pLiveViewWindow = new QLabel(this);
    // The live picture counts as shown from the start, so IsPlaybackShown is false until a
    // playback is brought to the front.
    m_pCurrentDisplayWnd = m_pLiveViewWindow;
    m_pLiveViewWindow->setObjectName("m_pLiveViewWindow");
    prepare(m_pLiveViewWindow);

    if (bInstantPlayback) {
        m_pInstantPlaybackDisplayWnd = new CInstantPlaybackDisplayWnd(m_pPlaybackMenuManager, this);
        prepare(m_pInstantPlaybackDisplayWnd);
        // Stays hidden until ShowPlaybackPane(true); it was created after the live window and
        // would otherwise cover it.
        m_pInstantPlaybackDisplayWnd->hide();
    }
}

void CStreamPlayWindow::CreateOverlays()
{
    m_pLiveViewEventTip = new CLiveViewEventTip(Margin, this);
    m_pLiveViewEventTip->setObjectName("m_pLiveViewEventTip");
    m_pLiveViewEventTip->hide();

    m_pStateBar = new CStreamPlayStateBar(Margin, this, 0);
    m_pStateBar->setObjectName("Windows_m_pStateBar");
    // The bar has laid itself out, and so taken its style, before it had its name.
    m_pStateBar->style()->unpolish(m_pStateBar);
    // Polishing again makes Qt match the style sheet against the new object name, which a rule by
    // name needs in order to apply.
    m_pStateBar->style()->polish(m_pStateBar);
    m_pStateBar->setMouseTracking(true);
    // The bar lies over the cell and receives the mouse events there itself; the filter lets the
    // cell see them first. The close button and the tool bar get the same filter.
    m_pStateBar->installEventFilter(this);

    m_pStreamKeyConfigWindow = new CStreamKeyConfigWindow(Margin, this, false);
    m_pStreamKeyConfigWindow->hide();

    m_pCloseBtn = new QPushButton(this);
    m_pCloseBtn->setObjectName("m_pCloseBtn");
    m_pCloseBtn->setStyleSheet(CloseButtonStyle);
    m_pCloseBtn->setFixedSize(CloseButtonSize);
    // In a dialog, Return would otherwise press it.
    m_pCloseBtn->setAutoDefault(false);
    m_pCloseBtn->installEventFilter(this);
    ShowCloseButton(false);
    connect(m_pCloseBtn, &QPushButton::clicked, this, &Cell::OnCloseBtnClicked);
}

// Needs the menu managers and CreateSurfaces to have come first, as the bar is given both managers
// and the pane. The pane may be null.
void CStreamPlayWindow::CreateToolBar()
{
    using Bar = CStreamPlayStateBarSupportTimeSlider;

    m_pStateBarSupportTimeSlider =
        new Bar(m_pLiveViewMenuMgr, m_pPlaybackMenuManager, m_pInstantPlaybackDisplayWnd, this);
    RefreshToolbarStruct();
    // The bar starts with the tools of the live view, the surface that is shown first.
    m_pStateBarSupportTimeSlider->SetPlayMode(PlayMode::LiveView, false);
    m_pStateBarSupportTimeSlider->setMouseTracking(true);
    m_pStateBarSupportTimeSlider->hide();
    m_pStateBarSupportTimeSlider->installEventFilter(this);

    connect(m_pStateBarSupportTimeSlider, &Bar::SignalChangedToolBarHeight, this,
            &Cell::OnChangedToolBarHeight);
    connect(m_pStateBarSupportTimeSlider, &Bar::SignalToolButtonPressed, this,
            &Cell::OnToolBarButtonPressed);
}

void CStreamPlayWindow::ConnectMenus()
{
    using Menu = CLiveViewMenuMgr;

    connect(this, &QWidget::customContextMenuRequested, this, &Cell::OnShowMenu);
    // The menu may be missing, hence the test. aboutToShow is emitted just before the menu
    // appears, so OnGetOtherStatus runs in time to bring its entries up to date.
    if (QMenu* pMenu = m_pLiveViewMenuMgr->GetMenu())
        connect(pMenu, &QMenu::aboutToShow, this, &Cell::OnGetOtherStatus);
    connect(m_pLiveViewMenuMgr, &Menu::SignalLiveViewActionTriggered, this,
            &Cell::OnLiveViewActionTriggered);
    connect(m_pLiveViewMenuMgr, &Menu::SignalLiveViewCheckActionTriggered, this,
            &Cell::OnLiveViewCheckActionTriggered);
    connect(m_pLiveViewMenuMgr, &Menu::SignalLiveViewActionToggled, this,
            &Cell::OnLiveViewActionToggled);
    connect(m_pLiveViewMenuMgr, &Menu::SignalLiveManualThermometryCheckActionTriggered, this,
            &Cell::OnLiveManualThermometryCheckActionTriggered);
    connect(m_pLiveViewMenuMgr, &Menu::SignalDoorActionTriggered, this,
            &Cell::OnDoorActionTriggered);
    connect(m_pPlaybackMenuManager, &CPlaybackMenuManager::SignalPlaybackMenuTriggered, this,
            &Cell::OnPlaybackMenu);
}

void CStreamPlayWindow::ConnectController()
{
    using Controller = CLiveViewController;
    using Listener = CStreamPlayWindowAlarmListener;

    // Queued, so that the slot runs later, from the event loop of the cell's thread, even when the
    // signal comes from another thread. The cell may have moved on by then, which is why
    // OnUpdateLiveViewState looks its camera up again. Argument types of queued signals have to be
    // known to Qt's meta-type system.
    connect(m_pLiveViewController, &Controller::SignalUpdateVoiceTalkState, this,
            &Cell::OnUpdateVoiceTalkState, Qt::QueuedConnection);
    connect(m_pLiveViewController, &Controller::SignalUpdateLiveViewState, this,
            &Cell::OnUpdateLiveViewState, Qt::QueuedConnection);
    connect(m_pLiveViewController, &Controller::SignalUpdateCycleState, this,
            &Cell::SignalUpdateSingalCycleState, Qt::QueuedConnection);
    connect(m_pLiveViewController, &Controller::SignalRecordFinishFileState, this,
            &Cell::SignalRecordFinishFileState, Qt::QueuedConnection);
    // These two use Qt's default connection, so the slot runs at once when the signal is emitted
    // in the cell's own thread.
    connect(m_pLiveViewController, &Controller::SignalCloseShow, this, &Cell::OnCloseShow);
    connect(m_pLiveViewController, &Controller::SignalCustomPlayWindowToolBarChanged, this,
            &Cell::OnChangedCustomPlayWindowToolBar);

    connect(m_pThermometricData.get(), &CThermometricData::SignalRealRect, this,
            &Cell::OnRealRects);
    // The listener is one shared object, so alarms of cameras in other cells arrive here as well;
    // OnUpdateAlarmState sorts them out.
    connect(Listener::Instance(), &Listener::SignalUpdateAlarmState, this,
            &Cell::OnUpdateAlarmState);
}
