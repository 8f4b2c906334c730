/*
 * Lays out a stacked central area for the page, a dock with the site panel, and a tool bar with
 * the page's icon and name and the dock's toggle. The constructor leaves the centre empty until
 * `ShowPage` fills it.
 */
#include "host/app/MainWindow.h"

#include "Strativa/PublicClientController.h"
#include "host/app/Session.h"
#include "host/panel/SitePanel.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStackedLayout>
#include <QToolBar>

namespace Host {

namespace {
constexpr QSize PreferredSize(1600, 900);
/// For the title bar and borders, which would push the page's tool bar off a small screen.
constexpr QSize FrameAllowance(16, 48);
constexpr int PanelWidth = 290;
} // namespace

CMainWindow::CMainWindow(CSession& session)
    : m_session(session), m_pIconLabel(new QLabel), m_pNameLabel(new QLabel)
{
    setWindowTitle("Cartolane");
    // QMainWindow's own context menu could hide the tool bar, and with it the action that brings
    // the dock back.
    setContextMenuPolicy(Qt::NoContextMenu);
    setCentralWidget(new QWidget);
    new QStackedLayout(centralWidget());

    auto* pDock = new QDockWidget(tr("Site"));
    // An empty widget replaces the title bar, and so its close and float buttons.
    pDock->setTitleBarWidget(new QWidget(pDock));
    pDock->setWidget(new CSitePanel(session.Site(), session.Commands()));
    addDockWidget(Qt::RightDockWidgetArea, pDock);
    resizeDocks({pDock}, {PanelWidth}, Qt::Horizontal);

    QToolBar* pBar = addToolBar(QString());
    pBar->setObjectName("m_pNavigationBar");
    pBar->setMovable(false);
    m_pNameLabel->setObjectName("m_pPageNameLabel");
    m_pNameLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    pBar->addWidget(m_pIconLabel);
    pBar->addWidget(m_pNameLabel);
    pBar->addAction(pDock->toggleViewAction());

    // The offscreen platform's screen is tiny, and nothing has to fit on it.
    const bool bOffscreen = QGuiApplication::platformName() == "offscreen";
    const QSize sizeRoom = screen()->availableSize() - FrameAllowance;
    // With 1366 x 768 available, the room is 1350 x 720 and the window takes that; with 1920 x
    // 1080 it keeps 1600 x 900.
    resize(bOffscreen ? PreferredSize : PreferredSize.boundedTo(sizeRoom));
    Strativa::ClientController()->SetMainWindow(this);
}

void CMainWindow::ShowPage(QWidget* pPage, const QString& strName, const QPixmap& icon)
{
    m_pIconLabel->setPixmap(icon);
    m_pNameLabel->setText(strName);
    centralWidget()->layout()->addWidget(pPage);
}

void CMainWindow::closeEvent(QCloseEvent*)
{
    // `RunProgram` turns off quitting on the last closed window, so the session has to be told.
    m_session.Quit(EXIT_SUCCESS);
}

} // namespace Host
