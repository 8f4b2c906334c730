#include "host/site/RepeatedKeys.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <string>
#include <unordered_set>
#include <vector>

namespace Host {

namespace {

/// An object or a list that the scan is inside of.
struct Container
{
    bool bObject = false;
    /// In an object the latest key, in a list the number of the current item.
    std::string strKey;
    int iItem = 0;
    std::unordered_set<std::string> setKeys;
};

/// The position of the quote that ends the text whose opening quote is at `iOpen`.
int FindClosingQuote(const QByteArray& json, int iOpen, bool& bEscaped)
{
    int iAt = iOpen + 1;
    for (; json[iAt] != '"'; ++iAt) {
        if (json[iAt] == '\\') {
            bEscaped = true;
            ++iAt;
        }
    }
    return iAt;
}

/// The text between the quotes, with its escapes undone.
std::string Unquote(const QByteArray& json, int iOpen, int iClose, bool bEscaped)
{
    if (!bEscaped)
        return std::string(json.constData() + iOpen + 1, iClose - iOpen - 1);
    const QByteArray list = '[' + json.mid(iOpen, iClose - iOpen + 1) + ']';
    return QJsonDocument::fromJson(list).array().first().toString().toStdString();
}

QString WritePlace(const std::vector<Container>& vcOpen)
{
    QString strPlace;
    for (const Container& container : vcOpen) {
        if (!container.bObject)
            strPlace += QString("[%1]").arg(container.iItem);
        else if (strPlace.isEmpty())
            strPlace = QString::fromStdString(container.strKey);
        else
            strPlace += '.' + QString::fromStdString(container.strKey);
    }
    return strPlace;
}

} // namespace

std::optional<QString> FindRepeatedKey(const QByteArray& json)
{
    std::vector<Container> vcOpen;
    bool bKeyNext = false;
    for (int i = 0; i < json.size(); ++i) {
        switch (json[i]) {
        case '{':
        case '[':
            vcOpen.emplace_back().bObject = json[i] == '{';
            bKeyNext = vcOpen.back().bObject;
            break;
        case '}':
        case ']':
            vcOpen.pop_back();
            bKeyNext = false;
            break;
        case ',':
            bKeyNext = vcOpen.back().bObject;
            ++vcOpen.back().iItem;
            break;
        case '"': {
            bool bEscaped = false;
            const int iClose = FindClosingQuote(json, i, bEscaped);
            if (bKeyNext) {
                Container& object = vcOpen.back();
                object.strKey = Unquote(json, i, iClose, bEscaped);
                if (!object.setKeys.insert(object.strKey).second)
                    return WritePlace(vcOpen);
                bKeyNext = false;
            }
            i = iClose;
            break;
        }
        default:
            break;
        }
    }
    return std::nullopt;
}

} // namespace Host
