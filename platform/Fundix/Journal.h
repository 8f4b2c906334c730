#pragma once

#include <QJsonObject>
#include <QString>

/// "journal.jsonl" in the data folder: one JSON object a line for everything that the client did
/// for the operator. Never hand it a password or a key.
namespace Fundix::Journal {

namespace Kind {
/// An operation-log record; "type" is its `LogType`.
constexpr char Log[] = "log";
/// Something that the operator was told; "text" has it.
constexpr char Message[] = "message";
/// A command that reached a device; "command" names it.
constexpr char Device[] = "device";
/// A command that reached a video engine; "command" names it.
constexpr char Engine[] = "engine";
/// Something that the client itself was asked to do; "command" names it.
constexpr char Client[] = "client";
} // namespace Kind

/// Appends `fields` with "time" and "kind" added. Any thread may call it.
void Write(const char* pKind, QJsonObject fields);
QString GetPath();

} // namespace Fundix::Journal
