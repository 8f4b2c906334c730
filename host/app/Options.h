#pragma once

#include <QString>

class QCoreApplication;

namespace Host {

struct Options
{
    /// Empty for the demo site.
    QString strSiteFile;
    /// Empty for the site's own folder under the user's data folder.
    QString strDataDir;
    /// Empty for none, "-" for standard input.
    QString strCommandFile;

    /// Ends the program after "--help" and on an unknown option; throws `CInputError`.
    static Options Parse(const QCoreApplication& application);

    QString GetDataDir() const;
};

} // namespace Host
