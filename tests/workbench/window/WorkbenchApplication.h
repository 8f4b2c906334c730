#pragma once

#include "host/app/MainWindow.h"
#include "host/app/Session.h"
#include "workbench/window/WorkbenchPage.h"

namespace Workbench {

/// The whole workbench but for its event loop: the host's session and window, with the workbench's
/// page in place of the plug-in's.
class CApplication
{
public:
    /// Shows the window. Throws `Host::CInputError`.
    explicit CApplication(const Host::Options& options) : m_session(options), m_window(m_session)
    {
        m_window.setWindowTitle("Cartolane workbench");
        m_window.ShowPage(&m_page, CPage::tr("Play-window workbench"), {});
        m_window.show();
    }
    ~CApplication() { m_session.Commands().WaitUntilIdle(); }

    Host::CSession& Session() { return m_session; }
    CPage& Page() { return m_page; }

private:
    Host::CSession m_session;
    Host::CMainWindow m_window;
    CPage m_page;
};

} // namespace Workbench
