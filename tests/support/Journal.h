#pragma once

#include "Fundix/Journal.h"

#include <QJsonObject>
#include <QStringList>

/// Reads the journal of the current data folder, oldest record first.
namespace Test::Journal {

/// The records of one `Fundix::Journal::Kind` that have all the fields of `filter`.
QList<QJsonObject> Records(const char* pKind, const QJsonObject& filter = {});

/// The types of the operation-log records.
QList<int> LogTypes();
/// What the operator was told.
QStringList Messages();
/// The names of the commands that reached a device, or a video engine.
QStringList DeviceCommands();
QStringList EngineCommands();

/// The whole file, to look for what must not be in it.
QByteArray Text();
void Clear();

} // namespace Test::Journal
