#include "Fundix/Journal.h"

#include "Fundix/FileUtil.h"

#include <QDateTime>
#include <QJsonDocument>

#include <mutex>

namespace Fundix::Journal {

void Write(const char* pKind, QJsonObject fields)
{
    static std::mutex s_mutex;
    const std::lock_guard lock(s_mutex);

    fields.insert("time", QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    fields.insert("kind", pKind);
    if (!FileUtil::AppendRecord(GetPath().toStdString(),
                                QJsonDocument(fields).toJson(QJsonDocument::Compact).toStdString()
                                    + '\n'))
        qWarning("Cannot write the journal %s", qUtf8Printable(GetPath()));
}

QString GetPath()
{
    return QString::fromStdString(FileUtil::GetCurExeDirUtf8()) + "journal.jsonl";
}

} // namespace Fundix::Journal
