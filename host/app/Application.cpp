/*
 * Ties the session, the plug-in and the window together and adds the commands that act on the
 * plug-in. A command is handled in two steps: its arguments are read first, and the Action that
 * comes back does the work when it is called. The page belongs to the plug-in's UI but is shown
 * inside the window, so each time the UI is made the page is handed over again, and it has to be
 * destroyed before the window is.
 */
#include "host/app/Application.h"

#include "Fundix/Journal.h"
#include "Fundix/Log.h"
#include "Strativa/PublicClientController.h"

#include <QApplication>

using Fundix::details::CLog;
using ovraclient::IAbstractWidget;

namespace Host {

namespace {

using Notification = void (*)(IAbstractWidget&);

// The lambdas capture nothing, which is what lets them convert to the plain function pointers of
// `Notification`.
constexpr Word<Notification> Notifications[] = {
    {"hide-history", [](IAbstractWidget& page) { page.HideHistoryFrame(); }},
    {"apply-edit-right", [](IAbstractWidget& page) { page.ApplyEditRight(); }},
    {"close-previews", [](IAbstractWidget& page) { page.CloseAllPreviews(); }},
    {"close-previews-and-playback", [](IAbstractWidget& page) { page.ClosePreviewsAndPlayback(); }},
    {"close-on-exit", [](IAbstractWidget& page) { page.ClosePreviewsOnExit(); }},
    {"create", [](IAbstractWidget& page) { page.CreatePage(); }},
    {"hide", [](IAbstractWidget& page) { page.GetPageWidget()->hide(); }},
    {"show", [](IAbstractWidget& page) { page.GetPageWidget()->show(); }},
};

} // namespace

// The members are built in the order session, plug-in, window: the plug-in is given a pointer to
// the session's groups, and the window a reference to the session. They are destroyed in reverse,
// so both go before what they refer to.
CApplication::CApplication(const Options& options)
    : m_session(options), m_plugin(&m_session.Site().Groups()), m_window(m_session)
{
    CCommandTable& commands = m_session.Commands();
    commands.Add({"page NOTIFICATION",
                  "Tells the page: hide-history, apply-edit-right, close-previews, "
                  "close-previews-and-playback, close-on-exit, create, hide or show.",
                  [this](const CJsonNode& arguments) { return PreparePage(arguments); }});
    commands.Add({"recreate-ui", "Destroys the plug-in's page and makes a new one.",
                  [this](const CJsonNode&) { return [this] { RecreateUI(); }; }});
    commands.Add({"import FILE", "Takes over the maps in an older client's database.",
                  [this](const CJsonNode& arguments) { return PrepareImport(arguments); }});

    CreateUI();
    m_window.show();
}

CApplication::~CApplication()
{
    // Waited for first, because the Actions hold `this` or a plain pointer to the page.
    m_session.Commands().WaitUntilIdle();
    // The window is the page's parent and is destroyed before the plug-in, so leaving this to
    // `~CPlugin` would be too late.
    m_plugin.DestroyUI();
}

QWidget* CApplication::GetPageWidget() const
{
    const IAbstractWidget* pPage = m_plugin.GetPage();
    return pPage ? pPage->GetPageWidget() : nullptr;
}

void CApplication::CreateUI()
{
    m_plugin.CreateUI();
    // A client tells a new page how many access controllers it has, as it does after each change,
    // so that a site without one never shows the door button.
    emit Strativa::ClientController()->SignalACSDataChanged(
        m_session.Site().CountDevices(ovraclient::DeviceType::AccessController));
    if (const IAbstractWidget* pPage = m_plugin.GetPage())
        m_window.ShowPage(GetPageWidget(), pPage->GetComponentName(), pPage->GetNavigationIcon());
}

void CApplication::RecreateUI()
{
    // The page would be deleted under the call of its own that is waiting for the answer.
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        throw CInputError("recreate-ui: not while a dialog or a menu is open");
    // The old page has to be gone first: `ShowPage` adds to a stacked layout, which switches to a
    // new widget by itself only when it is empty.
    m_plugin.DestroyUI();
    CreateUI();
}

Action CApplication::PreparePage(const CJsonNode& arguments)
{
    const Notification notify = arguments["notification"].ToRow(Notifications).value;
    // The Action keeps this plain pointer, so it may be called only while the same page exists.
    IAbstractWidget* pPage = m_plugin.GetPage();
    if (!pPage)
        arguments.Fail("the plug-in has no page");
    return [notify, pPage] { notify(*pPage); };
}

Action CApplication::PrepareImport(const CJsonNode& arguments)
{
    return [this, strFile = arguments["file"].ToQString()] {
        // The plug-in answers only yes or no, and logs why it could not import a file.
        CLog::TakeLastMessage();
        const bool bImported = m_plugin.GetDBOperation()->ImportDatabase(strFile);
        // Written before the result is looked at, so that a failed import is journalled too, with
        // "ok" false.
        Fundix::Journal::Write(Fundix::Journal::Kind::Client,
                               {{"command", "import"}, {"file", strFile}, {"ok", bImported}});
        if (bImported)
            return;
        // The reason quotes the file as a message does.
        const QString strReason = QString::fromStdString(CLog::TakeLastMessage());
        throw CInputError("import: "
                          + (strReason.isEmpty()
                                 ? QuoteInput(strFile) + " was refused: its name must end in Emap"
                                 : strReason));
    };
}

} // namespace Host
