#include "host/app/Options.h"

#include "host/site/JsonNode.h"

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QStandardPaths>

namespace Host {

Options Options::Parse(const QCoreApplication& application)
{
    const QCommandLineOption site("site", "The site file; without it, the demo site.", "FILE");
    const QCommandLineOption data("data", "The folder for maps, recordings and the journal.",
                                  "DIR");
    const QCommandLineOption commands("commands", "Commands to run; - is standard input.", "FILE");

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({site, data, commands});
    // Not `process`, which prints the option that it does not know as it was given.
    if (!parser.parse(application.arguments()))
        throw CInputError(QCoreApplication::applicationName() + ": "
                          + QuoteInput(parser.errorText()));
    if (parser.isSet("help") || parser.isSet("help-all"))
        parser.showHelp();
    if (!parser.positionalArguments().isEmpty())
        throw CInputError("unexpected argument "
                          + QuoteInput(parser.positionalArguments().first()));
    return {parser.value(site), parser.value(data), parser.value(commands)};
}

QString Options::GetDataDir() const
{
    if (!strDataDir.isEmpty())
        return strDataDir;
    const QString strRoot =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/cartolane/";
    if (strSiteFile.isEmpty())
        return strRoot + "demo";

    // Maps refer to a site's ids, so two sites must not share a folder even if their files share a
    // name.
    constexpr int HashDigits = 8;
    const QFileInfo site(strSiteFile);
    const QByteArray hash =
        QCryptographicHash::hash(site.canonicalFilePath().toUtf8(), QCryptographicHash::Sha256);
    return strRoot + site.completeBaseName() + '-' + hash.toHex().left(HashDigits);
}

} // namespace Host
