#include "Strativa/Email.h"

#include "Fundix/FileUtil.h"
#include "Fundix/Journal.h"
#include "Tesselkit/Text.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QUuid>

namespace Strativa::Email {

namespace {

constexpr char ConfigFile[] = "email.ini";
constexpr char SenderKey[] = "sender";
constexpr char RecipientsKey[] = "recipients";
constexpr int Base64LineLength = 76;
/// So many characters fit into one encoded word of a header, whatever they are.
constexpr int CharactersPerWord = 11;

QString InDataFolder(const QString& strName)
{
    return Tesselkit::ConvertToUnicode(Fundix::FileUtil::GetCurExeDirUtf8()) + strName;
}

QByteArray EncodeHeader(const QString& strText)
{
    static const QRegularExpression s_plain("\\A[ -<>-~]{0,68}\\z");
    if (s_plain.match(strText).hasMatch())
        return strText.toLatin1();
    const std::u32string strCharacters = strText.toStdU32String();
    QByteArrayList words;
    for (std::size_t i = 0; i < strCharacters.size(); i += CharactersPerWord) {
        const QString strWord =
            QString::fromStdU32String(strCharacters.substr(i, CharactersPerWord));
        words << "=?UTF-8?B?" + strWord.toUtf8().toBase64() + "?=";
    }
    return words.join("\r\n ");
}

QByteArray EncodePart(const QByteArray& boundary, const QByteArray& headers,
                      const QByteArray& content)
{
    QByteArray part =
        "--" + boundary + "\r\n" + headers + "\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    const QByteArray encoded = content.toBase64();
    for (int i = 0; i < encoded.size(); i += Base64LineLength)
        part += encoded.mid(i, Base64LineLength) + "\r\n";
    return part;
}

/// Empty when an attachment cannot be read.
QByteArray Encode(const Message& message, const QByteArray& boundary)
{
    const QByteArrayList headers{
        "From: " + message.strSender.toUtf8(),
        "To: " + message.recipients.join(",\r\n ").toUtf8(),
        "Subject: " + EncodeHeader(message.strSubject),
        "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1(),
        "MIME-Version: 1.0",
        "Content-Type: multipart/mixed; boundary=\"" + boundary + "\""};
    QByteArray text = headers.join("\r\n") + "\r\n\r\n";
    text += EncodePart(boundary, "Content-Type: text/plain; charset=UTF-8",
                       message.strBody.toUtf8().replace('\n', "\r\n"));
    for (const QString& strPath : message.attachments) {
        QFile file(strPath);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        text +=
            EncodePart(boundary,
                       "Content-Type: " + QMimeDatabase().mimeTypeForFile(strPath).name().toLatin1()
                           + "\r\nContent-Disposition: attachment; filename*=UTF-8''"
                           + QFileInfo(strPath).fileName().toUtf8().toPercentEncoding(),
                       file.readAll());
    }
    return text + "--" + boundary + "--\r\n";
}

} // namespace

QStringList ParseAddresses(const QString& strText)
{
    static const QRegularExpression s_separator("[,;\\s]+");
    static const QRegularExpression s_address("\\A[\\w.+'%=-]+@[\\w.-]+\\z");
    const QStringList addresses = strText.split(s_separator, Qt::SkipEmptyParts);
    return addresses.filter(s_address) == addresses ? addresses : QStringList();
}

Config LoadConfig()
{
    const QSettings settings(InDataFolder(ConfigFile), QSettings::IniFormat);
    return {ParseAddresses(settings.value(SenderKey).toString()).value(0),
            ParseAddresses(settings.value(RecipientsKey).toStringList().join(','))};
}

bool SaveConfig(const Config& config)
{
    QSettings settings(InDataFolder(ConfigFile), QSettings::IniFormat);
    settings.setValue(SenderKey, config.strSender);
    settings.setValue(RecipientsKey, config.recipients.join(' '));
    settings.sync();
    return settings.status() == QSettings::NoError;
}

QString GetOutboxPath()
{
    return InDataFolder("outbox");
}

bool Send(const Message& message)
{
    const QByteArray id = QUuid::createUuid().toByteArray(QUuid::Id128);
    const QByteArray text = Encode(message, "=_" + id);
    QSaveFile file(GetOutboxPath() + QDateTime::currentDateTime().toString("/yyyyMMdd-hhmmss-") + id
                   + ".eml");
    if (text.isEmpty() || !QDir().mkpath(GetOutboxPath()) || !file.open(QIODevice::WriteOnly)
        || file.write(text) != text.size() || !file.commit())
        return false;
    Fundix::Journal::Write(Fundix::Journal::Kind::Client,
                           {{"command", "send-email"},
                            {"to", QJsonArray::fromStringList(message.recipients)},
                            {"subject", message.strSubject},
                            {"body", message.strBody},
                            {"attachments", QJsonArray::fromStringList(message.attachments)},
                            {"path", file.fileName()}});
    return true;
}

} // namespace Strativa::Email
