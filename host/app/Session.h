#pragma once

#include "host/app/CaptionTranslator.h"
#include "host/app/CommandScript.h"
#include "host/app/DataFolderLock.h"
#include "host/app/DatabaseBlocker.h"
#include "host/app/Options.h"
#include "host/commands/CommandTable.h"
#include "host/site/Site.h"

namespace Host {

/// One run of the client, without its window: the site, attached to the controller; the data
/// folder, locked against a second run; the translation; the commands and their script, which
/// starts with the event loop. Whatever uses the site must go before the session does.
class CSession : public QObject
{
    Q_OBJECT

public:
    /// Throws `CInputError`.
    explicit CSession(const Options& options);
    ~CSession() override;

    CSite& Site() { return *m_pSite; }
    CCommandTable& Commands() { return m_commands; }

    /// Stops the script and asks for the program's end.
    void Quit(int iExitCode);

signals:
    void SignalQuit(int iExitCode);

private:
    void LockDataDir(const QString& strFolder);
    void AddCommands(const QString& strDataDir);

    std::unique_ptr<CDataFolderLock> m_pDataLock;
    std::unique_ptr<CSite> m_pSite;
    CCaptionTranslator m_translator;
    CCommandTable m_commands;
    std::unique_ptr<CDatabaseBlocker> m_pDatabaseBlocker;
    std::unique_ptr<CCommandScript> m_pScript;
};

} // namespace Host
