#include "host/site/RepeatedKeys.h"

#include "host/site/InputText.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace Host {

namespace {

/// Up to this many keys, an object's are compared one by one; beyond it they go into a set.
constexpr std::size_t MaxScannedKeys = 16;

/// An object or a list that the scan is inside of.
struct Container
{
    bool bObject = false;
    /// In an object the latest key, in a list the number of the current item.
    std::string_view key;
    int iItem = 0;
    /// Where its keys begin in the scan's stack of keys.
    std::size_t iFirstKey = 0;
    /// Its keys, once it has too many to compare one by one.
    std::unique_ptr<std::unordered_set<std::string_view>> pKeys;
};

/// The position of the quote that ends the text whose opening quote is at `iOpen`.
int FindClosingQuote(const char* pJson, int iOpen, bool& bEscaped)
{
    int iAt = iOpen + 1;
    for (; pJson[iAt] != '"'; ++iAt) {
        if (pJson[iAt] == '\\') {
            bEscaped = true;
            ++iAt;
        }
    }
    return iAt;
}

/// The text between the quotes, with its escapes undone.
std::string Unquote(const QByteArray& json, int iOpen, int iClose)
{
    const QByteArray list = '[' + json.mid(iOpen, iClose - iOpen + 1) + ']';
    return QJsonDocument::fromJson(list).array().first().toString().toStdString();
}

QString WritePlace(const std::vector<Container>& vcOpen)
{
    QString strPlace;
    for (const Container& container : vcOpen) {
        const QString strKey = QuoteInput(
            QString::fromUtf8(container.key.data(), static_cast<int>(container.key.size())));
        if (!container.bObject)
            strPlace += QString("[%1]").arg(container.iItem);
        else if (strPlace.isEmpty())
            strPlace = strKey;
        else
            strPlace += '.' + strKey;
    }
    return strPlace;
}

/// Adds the key to the keys of `object`, the latest container, unless it is there already.
bool AddKey(Container& object, std::vector<std::string_view>& vcKeys, std::string_view key)
{
    if (object.pKeys)
        return object.pKeys->insert(key).second;
    const auto itFirst = vcKeys.begin() + static_cast<std::ptrdiff_t>(object.iFirstKey);
    if (std::find(itFirst, vcKeys.end(), key) != vcKeys.end())
        return false;
    vcKeys.push_back(key);
    if (vcKeys.size() - object.iFirstKey > MaxScannedKeys) {
        object.pKeys = std::make_unique<std::unordered_set<std::string_view>>(
            vcKeys.begin() + static_cast<std::ptrdiff_t>(object.iFirstKey), vcKeys.end());
        vcKeys.resize(object.iFirstKey);
    }
    return true;
}

} // namespace

std::optional<QString> FindRepeatedKey(const QByteArray& json)
{
    const char* pJson = json.constData();
    std::vector<Container> vcOpen;
    // The keys of the open objects that have few, innermost last. The keys are read in place
    // unless they hold escapes.
    std::vector<std::string_view> vcKeys;
    std::deque<std::string> dqUnescaped;
    bool bKeyNext = false;
    for (int i = 0; i < json.size(); ++i) {
        switch (pJson[i]) {
        case '{':
        case '[': {
            Container& container = vcOpen.emplace_back();
            container.bObject = pJson[i] == '{';
            container.iFirstKey = vcKeys.size();
            bKeyNext = container.bObject;
            break;
        }
        case '}':
        case ']':
            vcKeys.resize(vcOpen.back().iFirstKey);
            vcOpen.pop_back();
            bKeyNext = false;
            break;
        case ',':
            bKeyNext = vcOpen.back().bObject;
            ++vcOpen.back().iItem;
            break;
        case '"': {
            bool bEscaped = false;
            const int iClose = FindClosingQuote(pJson, i, bEscaped);
            if (bKeyNext) {
                Container& object = vcOpen.back();
                object.key = std::string_view(pJson + i + 1, iClose - i - 1);
                if (bEscaped)
                    object.key = dqUnescaped.emplace_back(Unquote(json, i, iClose));
                if (!AddKey(object, vcKeys, object.key))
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
