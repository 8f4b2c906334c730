#include "Fundix/Journal.h"

#include "Fundix/FileUtil.h"

#include <QDateTime>
#include <QJsonDocument>

#include <mutex>

namespace Fundix::Journal {

namespace {

/// JSON as Qt writes it, with the controls that Qt leaves as they are, DEL and U+0080 to U+009F,
/// written `\u00NN` too: some terminals obey the latter as they do escapes.
QByteArray EscapeControls(const QByteArray& json)
{
    constexpr char Delete = 0x7f;
    constexpr auto C1Lead = static_cast<char>(0xc2);
    constexpr unsigned char LastC1 = 0x9f;
    QByteArray escaped;
    escaped.reserve(json.size());
    for (int i = 0; i < json.size(); ++i) {
        const bool bC1 = json[i] == C1Lead && i + 1 < json.size()
                         && static_cast<unsigned char>(json[i + 1]) <= LastC1;
        if (json[i] != Delete && !bC1) {
            escaped += json[i];
            continue;
        }
        const auto code = static_cast<unsigned char>(bC1 ? json[++i] : json[i]);
        escaped += "\\u00" + QByteArray::number(code, 16);
    }
    return escaped;
}

} // namespace

void Write(const char* pKind, QJsonObject fields)
{
    static std::mutex s_mutex;
    const std::lock_guard lock(s_mutex);

    fields.insert("time", QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    fields.insert("kind", pKind);
    if (!FileUtil::AppendRecord(
            GetPath().toStdString(),
            EscapeControls(QJsonDocument(fields).toJson(QJsonDocument::Compact)).toStdString()
                + '\n'))
        qWarning("Cannot write the journal %s", qUtf8Printable(GetPath()));
}

QString GetPath()
{
    return QString::fromStdString(FileUtil::GetCurExeDirUtf8()) + "journal.jsonl";
}

} // namespace Fundix::Journal
