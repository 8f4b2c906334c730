#include "host/app/Session.h"

#include "Fundix/FileUtil.h"
#include "Fundix/MessageLoopForNotify.h"
#include "Strativa/PublicClientController.h"
#include "host/app/Screenshot.h"
#include "host/commands/SiteCommands.h"
#include "host/demo/DemoSite.h"

#include <QCoreApplication>
#include <QDir>

namespace Host {

namespace {

constexpr int MaxExitCode = 255;
constexpr Word<bool> DatabaseModes[] = {{"locked", true}, {"normal", false}};

} // namespace

CSession::CSession(const Options& options)
{
    const bool bDemo = options.strSiteFile.isEmpty();
    m_pSite = bDemo ? Demo::LoadSite() : CSite::Load(options.strSiteFile);
    if (!options.strCommandFile.isEmpty()) {
        m_pScript = std::make_unique<CCommandScript>(m_commands, options.strCommandFile);
        connect(m_pScript.get(), &CCommandScript::SignalFailed, this,
                [this] { Quit(EXIT_FAILURE); });
    }
    LockDataDir(options.GetDataDir());
    if (bDemo)
        Demo::SeedMaps(*m_pSite);

    AddCommands(options.GetDataDir());
    QCoreApplication::installTranslator(&m_translator);
    Strativa::ClientController()->Attach(m_pSite.get());
}

CSession::~CSession()
{
    m_commands.WaitUntilIdle();
    // Notices that are still on their way hold elements of the site.
    Fundix::CMessageLoopForNotify::Instance()->Flush();
    Strativa::ClientController()->Attach(nullptr);
    Fundix::CMessageLoopForNotify::Instance()->Flush();
}

void CSession::Quit(int iExitCode)
{
    if (m_pScript)
        m_pScript->Stop();
    emit SignalQuit(iExitCode);
}

void CSession::LockDataDir(const QString& strFolder)
{
    if (!QDir().mkpath(strFolder))
        throw CInputError(QuoteInput(strFolder) + ": cannot create the data folder");
    m_pDataLock = std::make_unique<CDataFolderLock>(strFolder);
    Fundix::FileUtil::SetDataDir(strFolder.toStdString());
}

void CSession::AddCommands(const QString& strDataDir)
{
    AddSiteCommands(m_commands, *m_pSite);
    m_pDatabaseBlocker = std::make_unique<CDatabaseBlocker>(QDir(strDataDir).filePath("Emap"));
    m_commands.Add({"database MODE",
                    "Makes another program hold the map database's write lock (locked), so that "
                    "the plug-in's changes fail, or lets it go (normal).",
                    [this](const CJsonNode& arguments) {
                        return [this, bLocked = arguments["mode"].ToRow(DatabaseModes).value] {
                            if (bLocked)
                                m_pDatabaseBlocker->Hold();
                            else
                                m_pDatabaseBlocker->Release();
                        };
                    }});
    m_commands.Add({"wait MS", "Holds a script's next line back for so many milliseconds.",
                    [this](const CJsonNode& arguments) {
                        return [this, iMilliseconds = arguments["ms"].ToInt({}, 0)] {
                            if (m_pScript)
                                m_pScript->Wait(std::chrono::milliseconds(iMilliseconds));
                        };
                    }});
    m_commands.Add({"screenshot FILE", "Saves a picture of the window and of those above it.",
                    [](const CJsonNode& arguments) {
                        return [strFile = arguments["file"].ToQString()] {
                            if (!GrabWindows().save(strFile))
                                throw CInputError("screenshot: cannot write "
                                                  + QuoteInput(strFile));
                        };
                    }});
    m_commands.Add({"quit [code=N]", "Ends the program.", [this](const CJsonNode& arguments) {
                        return
                            [this, iCode = arguments["code"].ToInt(EXIT_SUCCESS, 0, MaxExitCode)] {
                                Quit(iCode);
                            };
                    }});
}

} // namespace Host
