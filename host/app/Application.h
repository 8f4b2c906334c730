#pragma once

#include "host/app/MainWindow.h"
#include "host/app/Plugin.h"
#include "host/app/Session.h"

namespace Host {

/// The whole host but for its event loop: a session, the plug-in, and the window that shows its
/// page. Tests may make one after another in one process.
class CApplication
{
public:
    /// Shows the window. Throws `CInputError`.
    explicit CApplication(const Options& options);
    ~CApplication();

    CSession& Session() { return m_session; }
    CMainWindow& Window() { return m_window; }
    /// Null when the plug-in has no page.
    QWidget* GetPageWidget() const;

private:
    void CreateUI();
    void RecreateUI();
    Action PreparePage(const CJsonNode& arguments);
    Action PrepareImport(const CJsonNode& arguments);

    CSession m_session;
    CPlugin m_plugin;
    CMainWindow m_window;
};

} // namespace Host
