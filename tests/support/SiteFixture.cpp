/*
 * Puts the secrets into the environment and the data folder in place before the site is built from
 * its text, then adds the commands and attaches the site to the client's controller.
 */
#include "support/SiteFixture.h"

#include "Fundix/FileUtil.h"
#include "Strativa/PublicClientController.h"
#include "host/commands/SiteCommands.h"

namespace Test {

void SetSiteSecrets()
{
    qputenv("TEST_PASSWORD", Password);
    qputenv("TEST_STREAM_KEY", StreamKey);
}

CSiteFixture::CSiteFixture(const QByteArray& json)
{
    SetSiteSecrets();
    Fundix::FileUtil::SetDataDir(m_folder.path().toStdString());
    m_pSite = std::make_unique<Host::CSite>(json, Path("site.json"));
    Host::AddSiteCommands(m_commands, *m_pSite);
    Strativa::ClientController()->Attach(m_pSite.get());
}

CSiteFixture::~CSiteFixture()
{
    // Commands run with "thread=true" may still be using the site.
    m_commands.WaitUntilIdle();
    Strativa::ClientController()->Attach(nullptr);
}

} // namespace Test
