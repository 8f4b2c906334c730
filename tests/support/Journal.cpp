/*
 * Parses the journal file afresh on each call, one JSON object a line, and picks out records by
 * kind and fields. Nothing is kept between calls, so an answer holds what the file held at that
 * moment.
 */
#include "support/Journal.h"

#include <QFile>
#include <QJsonDocument>

namespace Test::Journal {

namespace {

namespace Kind = Fundix::Journal::Kind;

bool Matches(const QJsonObject& record, const QJsonObject& filter)
{
    for (auto it = filter.begin(); it != filter.end(); ++it) {
        // A missing key gives an undefined value, which differs even from a null in the filter.
        if (record.value(it.key()) != it.value())
            return false;
    }
    return true;
}

QStringList Texts(const char* pKind, const QString& strKey)
{
    QStringList listTexts;
    for (const QJsonObject& record : Records(pKind))
        listTexts << record[strKey].toString();
    return listTexts;
}

} // namespace

QList<QJsonObject> Records(const char* pKind, const QJsonObject& filter)
{
    QList<QJsonObject> listRecords;
    for (const QByteArray& line : Text().split('\n')) {
        // A line that is no JSON object, such as the empty piece after the last newline, becomes
        // an empty object; it has no "kind" and so drops out here.
        const QJsonObject record = QJsonDocument::fromJson(line).object();
        if (record["kind"] == pKind && Matches(record, filter))
            listRecords << record;
    }
    return listRecords;
}

QList<int> LogTypes()
{
    QList<int> listTypes;
    for (const QJsonObject& record : Records(Kind::Log))
        listTypes << record["type"].toInt();
    return listTypes;
}

QStringList Messages()
{
    return Texts(Kind::Message, "text");
}

QStringList DeviceCommands()
{
    return Texts(Kind::Device, "command");
}

QStringList EngineCommands()
{
    return Texts(Kind::Engine, "command");
}

QByteArray Text()
{
    QFile file(Fundix::Journal::GetPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void Clear()
{
    QFile::remove(Fundix::Journal::GetPath());
}

} // namespace Test::Journal
