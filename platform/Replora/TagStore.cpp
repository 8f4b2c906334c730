#include "Replora/TagStore.h"

#include "Fundix/FileUtil.h"
#include "Sonavi/MediaError.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <algorithm>

namespace Replora {

using Sonavi::Fail;
namespace MediaCode = Sonavi::MediaCode;

CTagStore::CTagStore(ID idCamera)
    : m_strPath(QString::fromStdString(Fundix::FileUtil::GetCurExeDirUtf8())
                + QString("tags/camera-%1.json").arg(idCamera))
{}

std::optional<std::vector<Tag>> CTagStore::Load() const
{
    std::vector<Tag> vcTags;
    QFile file(m_strPath);
    if (!file.exists())
        return vcTags;
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isArray())
        return std::nullopt;

    for (const QJsonValue tag : document.array())
        vcTags.push_back(
            {tag["time"].toVariant().toLongLong(), tag["name"].toString().toStdString()});
    std::stable_sort(vcTags.begin(), vcTags.end(),
                     [](const Tag& a, const Tag& b) { return a.tTime < b.tTime; });
    return vcTags;
}

bool CTagStore::Change(const std::function<bool(std::vector<Tag>&)>& change) const
{
    std::optional<std::vector<Tag>> tags = Load();
    if (!tags)
        return Fail(MediaCode::SearchFailed);
    if (!change(*tags))
        return Fail(MediaCode::InvalidParameter);

    QJsonArray array;
    for (const Tag& tag : *tags) {
        array.append(QJsonObject{{"time", static_cast<qint64>(tag.tTime)},
                                 {"name", QString::fromStdString(tag.strName)}});
    }
    QSaveFile file(m_strPath);
    return (QFileInfo(m_strPath).dir().mkpath(".") && file.open(QIODevice::WriteOnly)
            && file.write(QJsonDocument(array).toJson()) > 0 && file.commit())
           || Fail(MediaCode::WriteFailed);
}

} // namespace Replora
