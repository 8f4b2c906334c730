#pragma once

#include "host/app/Application.h"
#include "support/SiteFixture.h"

#include <QFile>

namespace Test {

/// The real host with the real plug-in library, in this process, on a temporary data folder.
class CHostFixture
{
public:
    /// An empty text stands for the demo site.
    explicit CHostFixture(const QByteArray& site = DefaultSite())
    {
        SetSiteSecrets();
        m_options.strDataDir = Path("data");
        if (!site.isEmpty())
            m_options.strSiteFile = Write("site.json", site);
        Restart();
    }

    /// Shuts the host down and starts it again on the same data.
    void Restart(const QByteArray& script = {})
    {
        m_pHost.reset();
        m_options.strCommandFile = script.isEmpty() ? QString() : Write("commands", script);
        m_pHost = std::make_unique<Host::CApplication>(m_options);
    }

    /// Shuts the host down and leaves its data to be looked at.
    void Stop() { m_pHost.reset(); }

    Host::CApplication& App() { return *m_pHost; }
    void Run(const QString& strCommand) { m_pHost->Session().Commands().Run(strCommand); }
    QString Path(const QString& strName) const { return m_folder.filePath(strName); }

    template <class Widget>
    Widget* Find(const QString& strName = {})
    {
        return m_pHost->Window().findChild<Widget*>(strName);
    }

private:
    QString Write(const QString& strName, const QByteArray& text) const
    {
        QFile file(Path(strName));
        file.open(QIODevice::WriteOnly);
        file.write(text);
        return file.fileName();
    }

    QTemporaryDir m_folder;
    Host::Options m_options;
    std::unique_ptr<Host::CApplication> m_pHost;
};

} // namespace Test
