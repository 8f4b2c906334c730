#include "host/site/JsonNode.h"

#include "host/site/JsonFault.h"

#include <QDateTime>
#include <QDir>
#include <QJsonObject>
#include <QRegularExpression>

#include <simdjson.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string_view>

namespace Host {

namespace {

constexpr char VariablePattern[] = R"(\$\{(\w+)\})";
/// Up to here a double holds every whole number.
constexpr double LargestWhole = 9e15;

} // namespace

/// The values of a document in one table, their texts and keys in UTF-8 in one buffer. A site file
/// of many elements is read as a whole first and then asked for far more keys than its objects
/// hold, which is where the time goes.
struct CJsonNode::Document : std::enable_shared_from_this<CJsonNode::Document>
{
    /// Where a text's bytes lie in `text`, or an object's or a list's members in `vcMembers`.
    struct Span
    {
        int iBegin;
        int iSize;
    };

    /// Sixteen bytes, since a large site has hundreds of thousands of them.
    struct Value
    {
        /// A `QJsonValue::Type`.
        std::uint8_t iType = QJsonValue::Null;
        /// Whether its key has been asked for; an item of a list is known.
        bool bAsked = false;
        bool bBool = false;
        /// The object or list that it lies in; `NoValue` for the top.
        int iContainer = NoValue;
        union {
            double dNumber = 0;
            Span span;
        };

        QJsonValue::Type Type() const { return static_cast<QJsonValue::Type>(iType); }
    };

    /// An entry of an object or a list. The keys of an object follow one another in the order of
    /// their bytes, which is the order in which unknown ones are named.
    struct Member
    {
        int iValue;
        int iKeyBegin;
        int iKeySize;
    };

    QString strName;
    QDir folder;
    bool bAllTexts = false;
    /// Of a command's texts that have been read as JSON, the value that each holds. It is read
    /// once, so that what was asked of it stays known for the check of unknown keys.
    std::map<int, int> mapTyped;
    /// The parser of a site file, which holds its texts and keys with their escapes undone, so
    /// that they are not copied; none for a command, whose texts are copied into `text`.
    std::unique_ptr<simdjson::dom::parser> pParser;
    const char* pStrings = nullptr;
    QByteArray text;
    std::vector<Value> vcValues;
    std::vector<Member> vcMembers;

    const Value& At(int iValue) const { return vcValues[static_cast<std::size_t>(iValue)]; }
    const char* Bytes(int iBegin) const
    {
        return (pStrings ? pStrings : text.constData()) + iBegin;
    }

    std::string_view View(int iBegin, int iSize) const
    {
        return {Bytes(iBegin), static_cast<std::size_t>(iSize)};
    }

    QString Key(const Member& member) const
    {
        return QString::fromUtf8(Bytes(member.iKeyBegin), member.iKeySize);
    }

    QString Text(int iValue) const
    {
        const Value& value = At(iValue);
        return value.Type() == QJsonValue::String
                   ? QString::fromUtf8(Bytes(value.span.iBegin), value.span.iSize)
                   : QString();
    }

    /// The slot of the key in the object, or `NoValue`.
    int FindKey(int iObject, const char* pKey) const
    {
        const Value& object = At(iObject);
        const char* pText = Bytes(0);
        const Member* pMembers = vcMembers.data() + object.span.iBegin;
        for (int iSlot = 0; iSlot < object.span.iSize; ++iSlot) {
            // Most keys that are asked for are absent, and differ at once.
            const char* pMemberKey = pText + pMembers[iSlot].iKeyBegin;
            const int nKey = pMembers[iSlot].iKeySize;
            int i = 0;
            while (i < nKey && pKey[i] != '\0' && pMemberKey[i] == pKey[i])
                ++i;
            if (i == nKey && pKey[i] == '\0')
                return iSlot;
        }
        return NoValue;
    }

    int Add(const Value& value)
    {
        vcValues.push_back(value);
        return static_cast<int>(vcValues.size()) - 1;
    }

    /// Gives the members, from `iFirst` of `vcMembers` to its end, to the container.
    void Adopt(int iContainer, std::size_t iFirst)
    {
        for (std::size_t i = iFirst; i < vcMembers.size(); ++i)
            vcValues[static_cast<std::size_t>(vcMembers[i].iValue)].iContainer = iContainer;
        Value& container = vcValues[static_cast<std::size_t>(iContainer)];
        container.span = {static_cast<int>(iFirst), static_cast<int>(vcMembers.size() - iFirst)};
    }

    /// Where the text lies: in the parser's buffer, or else in `text`, which it is added to.
    int AppendText(std::string_view bytes)
    {
        if (pStrings)
            return static_cast<int>(bytes.data() - pStrings);
        const int iAt = text.size();
        text.append(bytes.data(), static_cast<int>(bytes.size()));
        return iAt;
    }

    int AddText(std::string_view bytes)
    {
        Value value;
        value.iType = QJsonValue::String;
        value.span = {AppendText(bytes), static_cast<int>(bytes.size())};
        return Add(value);
    }

    /// The place of the value; empty for the top. Made only for a fault, so the value's slot is
    /// looked for rather than kept.
    QString GetPlace(int iValue) const
    {
        const Value& value = At(iValue);
        if (value.iContainer == NoValue)
            return {};
        const Value& container = At(value.iContainer);
        const auto itFirst = vcMembers.begin() + container.span.iBegin;
        const auto itEnd = itFirst + container.span.iSize;
        const auto it = std::find_if(
            itFirst, itEnd, [iValue](const Member& member) { return member.iValue == iValue; });
        // What a command's text holds lies where the text does.
        if (it == itEnd) {
            const auto itTyped =
                std::find_if(mapTyped.begin(), mapTyped.end(),
                             [iValue](const auto& typed) { return typed.second == iValue; });
            return itTyped == mapTyped.end() ? QString() : GetPlace(itTyped->first);
        }
        const QString strContainer = GetPlace(value.iContainer);
        if (container.Type() == QJsonValue::Array)
            return strContainer + QString("[%1]").arg(it - itFirst);
        return Join(strContainer, QuoteInput(Key(*it)));
    }

    static QString Join(const QString& strPlace, const QString& strKey)
    {
        return strPlace.isEmpty() ? strKey : strPlace + '.' + strKey;
    }
};

namespace {

using Document = CJsonNode::Document;
namespace dom = simdjson::dom;

/// Takes what the parser has read into a document, in one pass. The parser keeps every member of
/// an object, in their order: a key given twice is refused here, with its place.
class CReader
{
public:
    /// `strPlace` is where the value lies, for a fault in it.
    CReader(Document& document, QString strPlace)
        : m_document(document), m_strPlace(std::move(strPlace))
    {}

    /// Throws `CInputError` for the first key, in the order of the text, that an object holds
    /// twice.
    int Read(dom::element element)
    {
        const int iValue = ReadValue(element);
        if (m_repeated)
            throw CInputError(m_repeated->second);
        return iValue;
    }

    /// Whether a number reads as 0 that is not written as one; it may be too small for a double,
    /// which the parser reads as 0 without saying so.
    bool MayHaveLostANumber() const { return m_bZero; }

private:
    /// An object or a list that the reader is inside of, for the place of a fault.
    struct Open
    {
        std::string_view key;
        int iItem = 0;
        bool bObject = false;
    };

    int ReadValue(dom::element element)
    {
        Document::Value value;
        switch (element.type()) {
        case dom::element_type::OBJECT:
            return ReadObject(element.get_object().value_unsafe());
        case dom::element_type::ARRAY:
            return ReadList(element.get_array().value_unsafe());
        case dom::element_type::STRING:
            return m_document.AddText(element.get_string().value_unsafe());
        case dom::element_type::INT64:
        case dom::element_type::UINT64:
        case dom::element_type::DOUBLE:
            value.iType = QJsonValue::Double;
            value.dNumber = element.get_double().value_unsafe();
            m_bZero =
                m_bZero || (value.dNumber == 0 && element.type() == dom::element_type::DOUBLE);
            break;
        case dom::element_type::BOOL:
            value.iType = QJsonValue::Bool;
            value.bBool = element.get_bool().value_unsafe();
            break;
        case dom::element_type::NULL_VALUE:
            break;
        }
        return m_document.Add(value);
    }

    int ReadObject(dom::object object)
    {
        Document::Value value;
        value.iType = QJsonValue::Object;
        const int iObject = m_document.Add(value);
        // The members of the containers that are open lie at the end of `m_vcMembers`.
        const std::size_t iFirst = m_vcMembers.size();
        m_vcOpen.emplace_back().bObject = true;
        for (const dom::key_value_pair member : object) {
            m_vcOpen.back().key = member.key;
            const int iKeyBegin = m_document.AppendText(member.key);
            const int iValue = ReadValue(member.value);
            m_vcMembers.push_back({iValue, iKeyBegin, static_cast<int>(member.key.size())});
        }
        // Keys that are alike follow one another in the order of the text, whose texts come one
        // after another into the document too.
        const auto itFirst = m_vcMembers.begin() + static_cast<std::ptrdiff_t>(iFirst);
        const auto key = [this](const Document::Member& member) {
            return m_document.View(member.iKeyBegin, member.iKeySize);
        };
        std::sort(itFirst, m_vcMembers.end(),
                  [&](const Document::Member& a, const Document::Member& b) {
                      const int iOrder = key(a).compare(key(b));
                      return iOrder < 0 || (iOrder == 0 && a.iKeyBegin < b.iKeyBegin);
                  });
        const auto alike = [&](const Document::Member& a, const Document::Member& b) {
            return key(a) == key(b);
        };
        for (auto it = std::adjacent_find(itFirst, m_vcMembers.end(), alike);
             it != m_vcMembers.end(); it = std::adjacent_find(it + 1, m_vcMembers.end(), alike))
            NoteRepeated(*(it + 1));
        m_vcOpen.pop_back();
        Close(iObject, iFirst);
        return iObject;
    }

    int ReadList(dom::array list)
    {
        Document::Value value;
        value.iType = QJsonValue::Array;
        const int iList = m_document.Add(value);
        const std::size_t iFirst = m_vcMembers.size();
        m_vcOpen.emplace_back();
        for (const dom::element item : list) {
            m_vcMembers.push_back({ReadValue(item), 0, 0});
            ++m_vcOpen.back().iItem;
        }
        m_vcOpen.pop_back();
        Close(iList, iFirst);
        return iList;
    }

    /// Hands the members of the container, from `iFirst` on, over to the document.
    void Close(int iContainer, std::size_t iFirst)
    {
        const auto itFirst = m_vcMembers.begin() + static_cast<std::ptrdiff_t>(iFirst);
        const std::size_t iFirstInDocument = m_document.vcMembers.size();
        m_document.vcMembers.insert(m_document.vcMembers.end(), itFirst, m_vcMembers.end());
        m_vcMembers.erase(itFirst, m_vcMembers.end());
        m_document.Adopt(iContainer, iFirstInDocument);
    }

    /// Keeps the repeated key of the innermost object unless one came earlier in the text. An
    /// object's repeated key may come before one of an object within it, which is read first.
    void NoteRepeated(const Document::Member& repeated)
    {
        if (m_repeated && m_repeated->first < repeated.iKeyBegin)
            return;
        m_vcOpen.back().key = m_document.View(repeated.iKeyBegin, repeated.iKeySize);
        QString strPlace = m_strPlace;
        for (const Open& open : m_vcOpen) {
            if (open.bObject) {
                strPlace = Document::Join(
                    strPlace, QuoteInput(QString::fromUtf8(open.key.data(),
                                                           static_cast<int>(open.key.size()))));
            } else {
                strPlace += QString("[%1]").arg(open.iItem);
            }
        }
        QStringList listParts{m_document.strName, strPlace, "given twice"};
        listParts.removeAll(QString());
        m_repeated.emplace(repeated.iKeyBegin, listParts.join(": "));
    }

    Document& m_document;
    const QString m_strPlace;
    std::vector<Open> m_vcOpen;
    std::vector<Document::Member> m_vcMembers;
    /// The first key given twice, by its place in the document's texts, and the fault.
    std::optional<std::pair<int, QString>> m_repeated;
    bool m_bZero = false;
};

/// Why the parser refused `json`, with the line where that can be told, to follow the name.
QString DescribeFault(std::string_view json, simdjson::error_code error)
{
    std::optional<JsonFault> fault;
    if (error == simdjson::UTF8_ERROR) {
        if (const std::optional<std::size_t> iOffset = FindInvalidUtf8(json))
            fault = JsonFault{*iOffset, "not valid UTF-8"};
    } else {
        fault = FindJsonFault(json);
    }
    return fault ? ':' + QString::number(fault->GetLine(json)) + ": " + fault->strReason
                 : QString(": ") + simdjson::error_message(error);
}

static_assert(CJsonNode::ReadAhead >= simdjson::SIMDJSON_PADDING);

simdjson::error_code ParseText(dom::parser& parser, const QByteArray& json, dom::element& root)
{
    const bool bRoomBeyond = json.capacity() - json.size() >= CJsonNode::ReadAhead;
    return parser.parse(json.constData(), static_cast<std::size_t>(json.size()), !bRoomBeyond)
        .get(root);
}

/// The document's top value, which `json` holds; throws `CInputError` where it is no JSON, or
/// holds a number out of a double's range.
dom::element ParseOrFail(dom::parser& parser, const QByteArray& json, const QString& strName)
{
    dom::element root;
    if (const simdjson::error_code error = ParseText(parser, json, root))
        throw CInputError(
            strName
            + DescribeFault({json.constData(), static_cast<std::size_t>(json.size())}, error));
    return root;
}

} // namespace

CJsonNode::CJsonNode(Document* pDocument, int iValue) : m_pDocument(pDocument), m_iValue(iValue) {}

CJsonNode::CJsonNode(const std::shared_ptr<Document>& pDocument, int iValue)
    : m_pOwner(pDocument), m_pDocument(pDocument.get()), m_iValue(iValue)
{}

CJsonNode::CJsonNode(const CJsonNode& other)
    : m_pOwner(other.m_pOwner ? other.m_pOwner : other.m_pDocument->shared_from_this()),
      m_pDocument(other.m_pDocument),
      m_iValue(other.m_iValue),
      m_iContainer(other.m_iContainer),
      m_pKey(other.m_pKey),
      m_strAbsentParent(other.m_strAbsentParent)
{}

CJsonNode::CJsonNode(CJsonNode&& other) noexcept
    : m_pOwner(other.m_pOwner ? std::move(other.m_pOwner) : other.m_pDocument->shared_from_this()),
      m_pDocument(other.m_pDocument),
      m_iValue(other.m_iValue),
      m_iContainer(other.m_iContainer),
      m_pKey(other.m_pKey),
      m_strAbsentParent(std::move(other.m_strAbsentParent))
{}

CJsonNode& CJsonNode::operator=(const CJsonNode& other)
{
    if (this != &other)
        *this = CJsonNode(other);
    return *this;
}

CJsonNode& CJsonNode::operator=(CJsonNode&& other) noexcept
{
    m_pOwner = other.m_pOwner ? std::move(other.m_pOwner) : other.m_pDocument->shared_from_this();
    m_pDocument = other.m_pDocument;
    m_iValue = other.m_iValue;
    m_iContainer = other.m_iContainer;
    m_pKey = other.m_pKey;
    m_strAbsentParent = std::move(other.m_strAbsentParent);
    return *this;
}

CJsonNode::~CJsonNode() = default;

CJsonNode CJsonNode::Parse(const QByteArray& json, const QString& strFile)
{
    // The file's name as messages quote it.
    const QString strName = QuoteInput(strFile);
    const std::string_view text(json.constData(), static_cast<std::size_t>(json.size()));
    auto pDocument = std::make_shared<Document>();
    pDocument->pParser = std::make_unique<dom::parser>();
    const dom::element root = ParseOrFail(*pDocument->pParser, json, strName);
    if (root.type() != dom::element_type::OBJECT)
        throw CInputError(strName + ": expected an object");
    pDocument->pStrings = reinterpret_cast<const char*>(pDocument->pParser->doc.string_buf.get());
    pDocument->strName = strName;
    pDocument->folder = QFileInfo(strFile).dir();
    // Room for every value at once, since a large site's tables would otherwise be copied as they
    // grow: a value and what separates it from the next take four bytes at least, but for the
    // items of a list of digits. Memory that is reserved and never used costs nothing.
    constexpr int MinBytesPerValue = 4;
    const auto nValues = static_cast<std::size_t>(json.size() / MinBytesPerValue + 1);
    pDocument->vcValues.reserve(nValues);
    pDocument->vcMembers.reserve(nValues);
    CReader reader(*pDocument, {});
    const int iTop = reader.Read(root);
    if (reader.MayHaveLostANumber()) {
        if (const std::optional<JsonFault> fault = FindJsonFault(text); fault && fault->bRange)
            throw CInputError(strName + ':' + QString::number(fault->GetLine(text)) + ": "
                              + fault->strReason);
    }
    return CJsonNode(pDocument, iTop);
}

CJsonNode CJsonNode::FromArguments(const QJsonObject& arguments, const QString& strCommand)
{
    auto pDocument = std::make_shared<Document>();
    pDocument->strName = strCommand;
    pDocument->bAllTexts = true;
    Document::Value object;
    object.iType = QJsonValue::Object;
    const int iTop = pDocument->Add(object);
    // In the order of the keys, as the object holds them.
    for (auto it = arguments.constBegin(); it != arguments.constEnd(); ++it) {
        const QByteArray key = it.key().toUtf8();
        const QByteArray value = it.value().toString().toUtf8();
        const int iKeyBegin = pDocument->AppendText({key.constData(), std::size_t(key.size())});
        const int iValue = pDocument->AddText({value.constData(), std::size_t(value.size())});
        pDocument->vcMembers.push_back({iValue, iKeyBegin, key.size()});
    }
    pDocument->Adopt(iTop, 0);
    return CJsonNode(pDocument, iTop);
}

CJsonNode CJsonNode::operator[](const char* pKey) const
{
    if (!Exists()) {
        CJsonNode child(m_pDocument, NoValue);
        child.m_pKey = pKey;
        child.m_strAbsentParent = GetPlace();
        return child;
    }
    Document& document = *m_pDocument;
    int iObject = m_iValue;
    if (document.At(iObject).Type() != QJsonValue::Object)
        iObject = Expect(QJsonValue::Object, "an object");
    const int iSlot = document.FindKey(iObject, pKey);
    if (iSlot == NoValue) {
        CJsonNode child(m_pDocument, NoValue);
        child.m_iContainer = iObject;
        child.m_pKey = pKey;
        return child;
    }
    const int iValue =
        document.vcMembers[static_cast<std::size_t>(document.At(iObject).span.iBegin + iSlot)]
            .iValue;
    document.vcValues[static_cast<std::size_t>(iValue)].bAsked = true;
    return CJsonNode(m_pDocument, iValue);
}

std::vector<CJsonNode> CJsonNode::ToList() const
{
    std::vector<CJsonNode> vcItems;
    if (!Exists())
        return vcItems;
    const Document::Value& list = m_pDocument->At(Expect(QJsonValue::Array, "a list"));
    vcItems.reserve(static_cast<std::size_t>(list.span.iSize));
    for (int i = 0; i < list.span.iSize; ++i) {
        vcItems.push_back(CJsonNode(
            m_pDocument,
            m_pDocument->vcMembers[static_cast<std::size_t>(list.span.iBegin + i)].iValue));
    }
    return vcItems;
}

bool CJsonNode::ToBool(std::optional<bool> bDefault) const
{
    return !Exists() && bDefault ? *bDefault
                                 : m_pDocument->At(Expect(QJsonValue::Bool, "true or false")).bBool;
}

int CJsonNode::ToInt(std::optional<int> iDefault, int iMin, int iMax) const
{
    if (!Exists() && iDefault)
        return *iDefault;
    const double dValue = ToDouble();
    if (dValue != std::floor(dValue) || dValue < iMin || dValue > iMax)
        Fail(QString("expected a whole number from %1 to %2").arg(iMin).arg(iMax));
    return static_cast<int>(dValue);
}

double CJsonNode::ToDouble(std::optional<double> dDefault) const
{
    return !Exists() && dDefault ? *dDefault
                                 : m_pDocument->At(Expect(QJsonValue::Double, "a number")).dNumber;
}

ID CJsonNode::ToID(std::optional<ID> idDefault) const
{
    return !Exists() && idDefault ? *idDefault : static_cast<ID>(ToInt({}, idDefault ? -1 : 0));
}

qint64 CJsonNode::ToTime(std::optional<qint64> tDefault) const
{
    if (!Exists() && tDefault)
        return *tDefault;
    if (IsNumber() && std::abs(ToDouble()) <= LargestWhole)
        return static_cast<qint64>(ToDouble());
    const QDateTime time =
        QDateTime::fromString(Exists() ? m_pDocument->Text(m_iValue) : QString(), Qt::ISODate);
    if (!time.isValid())
        Fail("expected seconds since 1970 or a time such as 2024-05-17T21:30:00");
    return time.toSecsSinceEpoch();
}

std::string CJsonNode::ToString(std::optional<std::string> strDefault) const
{
    if (!Exists() && strDefault)
        return *strDefault;
    const Document::Value& text = m_pDocument->At(Expect(QJsonValue::String, "a text"));
    return std::string(m_pDocument->View(text.span.iBegin, text.span.iSize));
}

QString CJsonNode::ToQString(std::optional<QString> strDefault) const
{
    return !Exists() && strDefault ? *strDefault
                                   : m_pDocument->Text(Expect(QJsonValue::String, "a text"));
}

std::string CJsonNode::ToName() const
{
    const Document::Value& text = m_pDocument->At(Expect(QJsonValue::String, "a text"));
    const std::string_view name = m_pDocument->View(text.span.iBegin, text.span.iSize);
    if (const QString strFault = FindNameFault(name); !strFault.isEmpty())
        Fail(strFault);
    return std::string(name);
}

QString CJsonNode::ToExpanded(std::optional<QString> strDefault) const
{
    const QString strText = ToQString(std::move(strDefault));
    if (!strText.contains(QLatin1String("${")))
        return strText;
    QString strExpanded;
    int iDone = 0;
    static const QRegularExpression s_variable(VariablePattern);
    for (auto it = s_variable.globalMatch(strText); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QByteArray name = match.captured(1).toUtf8();
        if (!qEnvironmentVariableIsSet(name))
            Fail("the environment variable " + QuoteInput(match.captured(1)) + " is not set");
        strExpanded += strText.mid(iDone, match.capturedStart() - iDone);
        strExpanded += qEnvironmentVariable(name);
        iDone = match.capturedEnd();
    }
    return strExpanded + strText.mid(iDone);
}

std::string CJsonNode::ToSecret() const
{
    if (!Exists())
        return {};
    static const QRegularExpression s_variableOnly(
        QRegularExpression::anchoredPattern(VariablePattern));
    if (!ToQString().contains(s_variableOnly))
        Fail("write it as ${NAME} and set that environment variable");
    return ToExpanded().toStdString();
}

QString CJsonNode::ToPath() const
{
    return Exists() ? MakeAbsolute(ToQString()) : QString();
}

QString CJsonNode::MakeAbsolute(const QString& strPath) const
{
    return m_pDocument->folder.absoluteFilePath(strPath);
}

bool CJsonNode::IsNumber() const
{
    return Exists() && m_pDocument->At(Typed()).Type() == QJsonValue::Double;
}

void CJsonNode::RefuseUnknownKeys() const
{
    if (Exists())
        RefuseUnknownKeys(m_pDocument, m_iValue);
}

void CJsonNode::RefuseUnknownKeys(Document* pDocument, int iContainer)
{
    // An object's keys in their order, each checked below before the next; every item of a list.
    const Document::Value& container = pDocument->At(iContainer);
    const bool bObject = container.Type() == QJsonValue::Object;
    if (!bObject && container.Type() != QJsonValue::Array)
        return;
    for (int i = 0; i < container.span.iSize; ++i) {
        const int iValue =
            pDocument->vcMembers[static_cast<std::size_t>(container.span.iBegin + i)].iValue;
        if (bObject && !pDocument->At(iValue).bAsked)
            CJsonNode(pDocument, iValue).Fail("unknown key");
        // A command's text that was read as JSON is checked as what it holds.
        const auto itTyped = pDocument->mapTyped.find(iValue);
        RefuseUnknownKeys(pDocument,
                          itTyped == pDocument->mapTyped.end() ? iValue : itTyped->second);
    }
}

void CJsonNode::Fail(const QString& strReason) const
{
    QStringList listParts{m_pDocument->strName, GetPlace(), strReason};
    listParts.removeAll(QString());
    throw CInputError(listParts.join(": "));
}

int CJsonNode::Typed() const
{
    if (!m_pDocument->bAllTexts)
        return m_iValue;
    const Document::Value& value = m_pDocument->At(m_iValue);
    if (value.Type() != QJsonValue::String)
        return m_iValue;
    if (const auto it = m_pDocument->mapTyped.find(m_iValue); it != m_pDocument->mapTyped.end())
        return it->second;
    // Read as the one item of a list, so that a text of any JSON value will do.
    QByteArray list;
    list.reserve(value.span.iSize + 2 + ReadAhead);
    list.append('[').append(m_pDocument->Bytes(value.span.iBegin), value.span.iSize).append(']');
    dom::parser parser;
    dom::element items;
    if (ParseText(parser, list, items) || dom::array(items).size() != 1)
        return m_iValue;
    const int iContainer = value.iContainer;
    CReader reader(*m_pDocument, GetPlace());
    const int iTyped = reader.Read(dom::array(items).at(0).value_unsafe());
    if (reader.MayHaveLostANumber()) {
        const std::optional<JsonFault> fault =
            FindJsonFault({list.constData(), static_cast<std::size_t>(list.size())});
        if (fault && fault->bRange)
            return m_iValue;
    }
    // Read as JSON, it lies where the text does.
    Document::Value& typed = m_pDocument->vcValues[static_cast<std::size_t>(iTyped)];
    typed.iContainer = iContainer;
    m_pDocument->mapTyped.emplace(m_iValue, iTyped);
    return iTyped;
}

int CJsonNode::Expect(QJsonValue::Type enumType, const char* pWhat) const
{
    if (!Exists())
        Fail("missing");
    const int iValue = enumType == QJsonValue::String ? m_iValue : Typed();
    if (m_pDocument->At(iValue).Type() != enumType)
        Fail(QString("expected ") + pWhat);
    return iValue;
}

bool CJsonNode::IsText(const char* pText) const
{
    const std::size_t nText = std::strlen(pText);
    if (!Exists() || m_pDocument->At(m_iValue).Type() != QJsonValue::String)
        return nText == 0;
    const Document::Span text = m_pDocument->At(m_iValue).span;
    return static_cast<std::size_t>(text.iSize) == nText
           && std::memcmp(m_pDocument->Bytes(text.iBegin), pText, nText) == 0;
}

QString CJsonNode::GetPlace() const
{
    if (!m_pKey)
        return Exists() ? m_pDocument->GetPlace(m_iValue) : QString();
    const QString strParent =
        m_iContainer == NoValue ? m_strAbsentParent : m_pDocument->GetPlace(m_iContainer);
    return Document::Join(strParent, m_pKey);
}

} // namespace Host
