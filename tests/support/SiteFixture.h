#pragma once

#include "host/commands/CommandTable.h"
#include "host/site/Site.h"
#include "support/Journal.h"

#include <QTemporaryDir>

namespace Test {

/// The password of the default site's devices and the key of its cloud camera. A site text names
/// them "${TEST_PASSWORD}" and "${TEST_STREAM_KEY}".
constexpr char Password[] = "pass-7f3a9c";
constexpr char StreamKey[] = "key51d2e8";
/// Puts the two into the environment, as the fixtures do.
void SetSiteSecrets();

/// The text of a small site with something of everything; see DefaultSite.cpp.
QByteArray DefaultSite();

/// An empty data folder and a site, attached to the client's controller while the fixture lives.
/// Destroy whatever uses the site first.
class CSiteFixture
{
public:
    explicit CSiteFixture(const QByteArray& json = DefaultSite());
    ~CSiteFixture();

    Host::CSite& Site() { return *m_pSite; }
    Host::CGroupManager* Groups() { return &m_pSite->Groups(); }
    /// The path of `strName` in the data folder.
    QString Path(const QString& strName = {}) const { return m_folder.filePath(strName); }

    /// Runs a host command (docs/host.md), such as "raise camera 1" or "deny ptz camera=2"; a bad
    /// one throws `Host::CInputError`. With "thread=true" it returns before the command has run.
    void Run(const QString& strCommand) { m_commands.Run(strCommand); }
    Host::CCommandTable& Commands() { return m_commands; }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<Host::CSite> m_pSite;
    Host::CCommandTable m_commands;
};

} // namespace Test
