#pragma once

#include <QStringList>

/// The client's e-mail. Its settings and its outbox lie in the data folder.
namespace Strativa::Email {

struct Config
{
    QString strSender;
    /// Those that a new message starts with.
    QStringList recipients;
};

struct Message
{
    QString strSender;
    QStringList recipients;
    QString strSubject;
    QString strBody;
    /// Paths of files.
    QStringList attachments;
};

/// The addresses in a text that separates them by commas, semicolons or blanks; none if any of them
/// is not an address.
QStringList ParseAddresses(const QString& strText);

/// Without a sender when e-mail was never set up.
Config LoadConfig();
bool SaveConfig(const Config& config);

QString GetOutboxPath();
/// Writes the message into the outbox as an ".eml" file, whole or not at all.
bool Send(const Message& message);

} // namespace Strativa::Email
