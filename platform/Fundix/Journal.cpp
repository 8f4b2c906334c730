#include "Fundix/Journal.h"

#include "Fundix/FileUtil.h"

#include <QDateTime>
#include <QFile>
#include <QJsonDocument>

#include <mutex>

namespace Fundix::Journal {

void Write(const char* pKind, QJsonObject fields)
{
    static std::mutex s_mutex;
    const std::lock_guard lock(s_mutex);

    fields.insert("time", QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    fields.insert("kind", pKind);
    QFile file(GetPath());
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered)
        || file.write(QJsonDocument(fields).toJson(QJsonDocument::Compact) + '\n') < 0)
        qWarning("Cannot write the journal: %s", qUtf8Printable(file.errorString()));
}

QString GetPath()
{
    return QString::fromStdString(FileUtil::GetCurExeDirUtf8()) + "journal.jsonl";
}

} // namespace Fundix::Journal
