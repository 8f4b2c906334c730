#include "host/site/JsonNode.h"

#include "host/site/RepeatedKeys.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <map>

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
    struct Value
    {
        QJsonValue::Type enumType = QJsonValue::Null;
        /// Whether its key has been asked for; an item of a list is known.
        bool bAsked = false;
        bool bBool = false;
        double dNumber = 0;
        /// The object or list that it lies in, and where; `NoValue` for the top.
        int iContainer = NoValue;
        int iSlot = 0;
        /// A text's bytes in `text`, or an object's or a list's members in `vcMembers`.
        int iBegin = 0;
        int iSize = 0;
    };

    /// An entry of an object or a list. The keys of an object follow one another as in a
    /// `QJsonObject`, sorted as its texts are.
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
    /// A site file's own text where it needs no unescaping, so that its texts are not copied.
    QByteArray text;
    std::vector<Value> vcValues;
    std::vector<Member> vcMembers;

    const Value& At(int iValue) const { return vcValues[static_cast<std::size_t>(iValue)]; }
    const char* Bytes(int iBegin) const { return text.constData() + iBegin; }

    QString Key(const Member& member) const
    {
        return QString::fromUtf8(Bytes(member.iKeyBegin), member.iKeySize);
    }

    QString Text(int iValue) const
    {
        const Value& value = At(iValue);
        return value.enumType == QJsonValue::String
                   ? QString::fromUtf8(Bytes(value.iBegin), value.iSize)
                   : QString();
    }

    /// The slot of the key in the object, or `NoValue`.
    int FindKey(int iObject, const char* pKey) const
    {
        const Value& object = At(iObject);
        const char* pText = text.constData();
        const Member* pMembers = vcMembers.data() + object.iBegin;
        for (int iSlot = 0; iSlot < object.iSize; ++iSlot) {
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
        for (std::size_t i = iFirst; i < vcMembers.size(); ++i) {
            Value& member = vcValues[static_cast<std::size_t>(vcMembers[i].iValue)];
            member.iContainer = iContainer;
            member.iSlot = static_cast<int>(i - iFirst);
        }
        Value& container = vcValues[static_cast<std::size_t>(iContainer)];
        container.iBegin = static_cast<int>(iFirst);
        container.iSize = static_cast<int>(vcMembers.size() - iFirst);
    }

    int AppendText(const QString& strText)
    {
        const int iAt = text.size();
        text += strText.toUtf8();
        return iAt;
    }

    /// Takes over a value that Qt has read, with the place of `iContainer` and `iSlot`.
    int Convert(const QJsonValue& json, int iContainer, int iSlot)
    {
        Value value;
        value.enumType = json.type();
        value.bBool = json.toBool();
        value.dNumber = json.toDouble();
        value.iContainer = iContainer;
        value.iSlot = iSlot;
        if (json.isString()) {
            const QByteArray bytes = json.toString().toUtf8();
            value.iBegin = text.size();
            value.iSize = bytes.size();
            text += bytes;
        }
        const int iValue = Add(value);
        // The members are gathered apart first, as theirs come between them.
        std::vector<Member> vcOwn;
        if (json.isObject()) {
            const QJsonObject object = json.toObject();
            for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
                const int iKeyBegin = AppendText(it.key());
                const int iKeySize = text.size() - iKeyBegin;
                vcOwn.push_back({Convert(it.value(), NoValue, 0), iKeyBegin, iKeySize});
            }
        } else if (json.isArray()) {
            const QJsonArray array = json.toArray();
            for (const QJsonValue& item : array)
                vcOwn.push_back({Convert(item, NoValue, 0), 0, 0});
        } else {
            return iValue;
        }
        const std::size_t iFirst = vcMembers.size();
        vcMembers.insert(vcMembers.end(), vcOwn.begin(), vcOwn.end());
        Adopt(iValue, iFirst);
        return iValue;
    }

    /// The place of the value; empty for the top.
    QString GetPlace(int iValue) const
    {
        const Value& value = At(iValue);
        if (value.iContainer == NoValue)
            return {};
        const Value& container = At(value.iContainer);
        const QString strContainer = GetPlace(value.iContainer);
        if (container.enumType == QJsonValue::Array)
            return strContainer + QString("[%1]").arg(value.iSlot);
        return Join(
            strContainer,
            QuoteInput(Key(vcMembers[static_cast<std::size_t>(container.iBegin + value.iSlot)])));
    }

    static QString Join(const QString& strPlace, const QString& strKey)
    {
        return strPlace.isEmpty() ? strKey : strPlace + '.' + strKey;
    }
};

namespace {

using Document = CJsonNode::Document;
constexpr int NoValue = -1;

/// Reads the plain JSON that site files are written in, straight into a document. It gives up on
/// anything else, such as an escape, a byte beyond ASCII or a number that Qt might read another
/// way, and leaves that to Qt, whose reading and whose faults then hold.
class CPlainReader
{
public:
    CPlainReader(const QByteArray& json, Document& document)
        : m_pAt(json.constData()),
          m_pEnd(json.constData() + json.size()),
          m_pBegin(m_pAt),
          m_document(document)
    {}

    /// The top object, or `NoValue` when Qt is to read the text.
    int Read()
    {
        SkipBlanks();
        if (m_pAt == m_pEnd || *m_pAt != '{')
            return NoValue;
        const int iTop = ReadValue(0);
        SkipBlanks();
        return m_pAt == m_pEnd ? iTop : NoValue;
    }

    /// Whether an object holds a key twice.
    bool HasRepeatedKey() const { return m_bRepeated; }

private:
    static constexpr int MaxDepth = 256;

    void SkipBlanks()
    {
        while (m_pAt != m_pEnd
               && (*m_pAt == ' ' || *m_pAt == '\n' || *m_pAt == '\r' || *m_pAt == '\t'))
            ++m_pAt;
    }

    bool Take(char ch)
    {
        SkipBlanks();
        if (m_pAt == m_pEnd || *m_pAt != ch)
            return false;
        ++m_pAt;
        return true;
    }

    bool TakeWord(const char* pWord)
    {
        const std::size_t nWord = std::strlen(pWord);
        if (static_cast<std::size_t>(m_pEnd - m_pAt) < nWord
            || std::memcmp(m_pAt, pWord, nWord) != 0)
            return false;
        m_pAt += nWord;
        return true;
    }

    /// A text between quotes, as its place in the document's text; false for anything but
    /// printable ASCII without escapes.
    bool ReadText(int& iBegin, int& iSize)
    {
        if (!Take('"'))
            return false;
        const char* pFirst = m_pAt;
        while (m_pAt != m_pEnd && *m_pAt != '"') {
            const auto ch = static_cast<unsigned char>(*m_pAt);
            if (ch < 0x20 || ch >= 0x80 || ch == '\\')
                return false;
            ++m_pAt;
        }
        if (m_pAt == m_pEnd)
            return false;
        iBegin = static_cast<int>(pFirst - m_pBegin);
        iSize = static_cast<int>(m_pAt - pFirst);
        ++m_pAt;
        return true;
    }

    bool ReadNumber(double& dNumber)
    {
        const char* pFirst = m_pAt;
        const auto digits = [this] {
            const char* pStart = m_pAt;
            while (m_pAt != m_pEnd && *m_pAt >= '0' && *m_pAt <= '9')
                ++m_pAt;
            return m_pAt - pStart;
        };
        const bool bNegative = m_pAt != m_pEnd && *m_pAt == '-';
        if (bNegative)
            ++m_pAt;
        const char* pWhole = m_pAt;
        const auto nWhole = digits();
        if (nWhole == 0 || (nWhole > 1 && *pWhole == '0'))
            return false;
        bool bWhole = true;
        if (m_pAt != m_pEnd && *m_pAt == '.') {
            ++m_pAt;
            bWhole = false;
            if (digits() == 0)
                return false;
        }
        if (m_pAt != m_pEnd && (*m_pAt == 'e' || *m_pAt == 'E')) {
            ++m_pAt;
            bWhole = false;
            if (m_pAt != m_pEnd && (*m_pAt == '+' || *m_pAt == '-'))
                ++m_pAt;
            if (digits() == 0)
                return false;
        }
        // A whole number is read as Qt reads it, as a 64-bit integer where one holds it.
        if (bWhole) {
            qint64 iNumber = 0;
            const auto [pEnd, error] = std::from_chars(pFirst, m_pAt, iNumber);
            if (error == std::errc() && pEnd == m_pAt) {
                dNumber = static_cast<double>(iNumber);
                return true;
            }
        }
        const auto [pEnd, error] = std::from_chars(pFirst, m_pAt, dNumber);
        if (error != std::errc() || pEnd != m_pAt || std::isinf(dNumber))
            return false;
        // Qt refuses a number too small for a double; which ones, is its own to say.
        const bool bZeroDigits =
            std::all_of(pWhole, m_pAt, [](char ch) { return ch == '0' || ch == '.' || ch == '-'; });
        return std::isnormal(dNumber) || (dNumber == 0 && bZeroDigits);
    }

    int ReadValue(int iDepth)
    {
        if (iDepth > MaxDepth)
            return NoValue;
        SkipBlanks();
        if (m_pAt == m_pEnd)
            return NoValue;
        Document::Value value;
        switch (*m_pAt) {
        case '{':
            return ReadContainer(true, iDepth);
        case '[':
            return ReadContainer(false, iDepth);
        case '"':
            value.enumType = QJsonValue::String;
            if (!ReadText(value.iBegin, value.iSize))
                return NoValue;
            break;
        case 't':
        case 'f':
            value.enumType = QJsonValue::Bool;
            value.bBool = *m_pAt == 't';
            if (!TakeWord(value.bBool ? "true" : "false"))
                return NoValue;
            break;
        case 'n':
            if (!TakeWord("null"))
                return NoValue;
            break;
        default:
            value.enumType = QJsonValue::Double;
            if (!ReadNumber(value.dNumber))
                return NoValue;
            break;
        }
        return m_document.Add(value);
    }

    int ReadContainer(bool bObject, int iDepth)
    {
        ++m_pAt;
        Document::Value value;
        value.enumType = bObject ? QJsonValue::Object : QJsonValue::Array;
        const int iContainer = m_document.Add(value);
        // The members of the containers that are open lie at the end of `m_vcOpen`.
        const std::size_t iFirstOpen = m_vcOpen.size();
        if (!Take(bObject ? '}' : ']')) {
            do {
                Document::Member member{NoValue, 0, 0};
                if (bObject && (!ReadText(member.iKeyBegin, member.iKeySize) || !Take(':')))
                    return NoValue;
                member.iValue = ReadValue(iDepth + 1);
                if (member.iValue == NoValue)
                    return NoValue;
                m_vcOpen.push_back(member);
            } while (Take(','));
            if (!Take(bObject ? '}' : ']'))
                return NoValue;
        }
        const auto itFirst = m_vcOpen.begin() + static_cast<std::ptrdiff_t>(iFirstOpen);
        if (bObject)
            SortKeys(itFirst, m_vcOpen.end());
        const std::size_t iFirst = m_document.vcMembers.size();
        m_document.vcMembers.insert(m_document.vcMembers.end(), itFirst, m_vcOpen.end());
        m_vcOpen.erase(itFirst, m_vcOpen.end());
        m_document.Adopt(iContainer, iFirst);
        return iContainer;
    }

    /// In the order of a `QJsonObject`, which for ASCII is that of the bytes.
    template <class Iterator>
    void SortKeys(Iterator itFirst, Iterator itEnd)
    {
        const auto key = [this](const Document::Member& member) {
            return std::string_view(m_pBegin + member.iKeyBegin,
                                    static_cast<std::size_t>(member.iKeySize));
        };
        std::sort(itFirst, itEnd, [&](const Document::Member& a, const Document::Member& b) {
            return key(a) < key(b);
        });
        m_bRepeated =
            m_bRepeated
            || std::adjacent_find(itFirst, itEnd,
                                  [&](const Document::Member& a, const Document::Member& b) {
                                      return key(a) == key(b);
                                  })
                   != itEnd;
    }

    const char* m_pAt;
    const char* const m_pEnd;
    const char* const m_pBegin;
    Document& m_document;
    std::vector<Document::Member> m_vcOpen;
    bool m_bRepeated = false;
};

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
    auto pDocument = std::make_shared<Document>();
    pDocument->strName = strName;
    pDocument->folder = QFileInfo(strFile).dir();
    pDocument->text = json;
    // Room for every value at once: a large site's tables would otherwise be copied as they grow.
    const std::size_t nValues =
        static_cast<std::size_t>(std::count_if(
            json.begin(), json.end(), [](char ch) { return ch == ':' || ch == ',' || ch == '['; }))
        + 1;
    pDocument->vcValues.reserve(nValues);
    pDocument->vcMembers.reserve(nValues);
    CPlainReader reader(json, *pDocument);
    int iTop = reader.Read();
    if (iTop == NoValue) {
        pDocument->text.clear();
        pDocument->vcValues.clear();
        pDocument->vcMembers.clear();
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(json, &error);
        if (error.error != QJsonParseError::NoError) {
            const int iLine = json.left(error.offset).count('\n') + 1;
            throw CInputError(strName + ':' + QString::number(iLine) + ": " + error.errorString());
        }
        if (!document.isObject())
            throw CInputError(strName + ": expected an object");
        if (const std::optional<QString> strPlace = FindRepeatedKey(json))
            throw CInputError(strName + ": " + *strPlace + ": given twice");
        iTop = pDocument->Convert(document.object(), NoValue, 0);
    } else if (reader.HasRepeatedKey()) {
        if (const std::optional<QString> strPlace = FindRepeatedKey(json))
            throw CInputError(strName + ": " + *strPlace + ": given twice");
    }
    return CJsonNode(pDocument, iTop);
}

CJsonNode CJsonNode::FromArguments(const QJsonObject& arguments, const QString& strCommand)
{
    auto pDocument = std::make_shared<Document>();
    pDocument->strName = strCommand;
    pDocument->bAllTexts = true;
    const int iTop = pDocument->Convert(arguments, NoValue, 0);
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
    if (document.At(iObject).enumType != QJsonValue::Object)
        iObject = Expect(QJsonValue::Object, "an object");
    const int iSlot = document.FindKey(iObject, pKey);
    if (iSlot == NoValue) {
        CJsonNode child(m_pDocument, NoValue);
        child.m_iContainer = iObject;
        child.m_pKey = pKey;
        return child;
    }
    const int iValue =
        document.vcMembers[static_cast<std::size_t>(document.At(iObject).iBegin + iSlot)].iValue;
    document.vcValues[static_cast<std::size_t>(iValue)].bAsked = true;
    return CJsonNode(m_pDocument, iValue);
}

std::vector<CJsonNode> CJsonNode::ToList() const
{
    std::vector<CJsonNode> vcItems;
    if (!Exists())
        return vcItems;
    const Document::Value& list = m_pDocument->At(Expect(QJsonValue::Array, "a list"));
    vcItems.reserve(static_cast<std::size_t>(list.iSize));
    for (int i = 0; i < list.iSize; ++i) {
        vcItems.push_back(CJsonNode(
            m_pDocument, m_pDocument->vcMembers[static_cast<std::size_t>(list.iBegin + i)].iValue));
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
    return std::string(m_pDocument->Bytes(text.iBegin), static_cast<std::size_t>(text.iSize));
}

QString CJsonNode::ToQString(std::optional<QString> strDefault) const
{
    return !Exists() && strDefault ? *strDefault
                                   : m_pDocument->Text(Expect(QJsonValue::String, "a text"));
}

std::string CJsonNode::ToName() const
{
    const Document::Value& text = m_pDocument->At(Expect(QJsonValue::String, "a text"));
    const char* pBytes = m_pDocument->Bytes(text.iBegin);
    const std::string_view name(pBytes, static_cast<std::size_t>(text.iSize));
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
    return Exists() && m_pDocument->At(Typed()).enumType == QJsonValue::Double;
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
    const bool bObject = container.enumType == QJsonValue::Object;
    if (!bObject && container.enumType != QJsonValue::Array)
        return;
    for (int i = 0; i < container.iSize; ++i) {
        const int iValue =
            pDocument->vcMembers[static_cast<std::size_t>(container.iBegin + i)].iValue;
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
    if (value.enumType != QJsonValue::String)
        return m_iValue;
    if (const auto it = m_pDocument->mapTyped.find(m_iValue); it != m_pDocument->mapTyped.end())
        return it->second;
    const QByteArray list = '[' + m_pDocument->Text(m_iValue).toUtf8() + ']';
    const QJsonArray parsed = QJsonDocument::fromJson(list).array();
    if (parsed.size() != 1)
        return m_iValue;
    // Its place in the list that it was read in begins with "[0]".
    if (const std::optional<QString> strPlace = FindRepeatedKey(list))
        throw CInputError(m_pDocument->strName + ": " + GetPlace() + strPlace->mid(3)
                          + ": given twice");
    // Read as JSON, it lies where the text does.
    const int iContainer = value.iContainer;
    const int iSlot = value.iSlot;
    const int iTyped = m_pDocument->Convert(parsed.first(), iContainer, iSlot);
    m_pDocument->mapTyped.emplace(m_iValue, iTyped);
    return iTyped;
}

int CJsonNode::Expect(QJsonValue::Type enumType, const char* pWhat) const
{
    if (!Exists())
        Fail("missing");
    const int iValue = enumType == QJsonValue::String ? m_iValue : Typed();
    if (m_pDocument->At(iValue).enumType != enumType)
        Fail(QString("expected ") + pWhat);
    return iValue;
}

bool CJsonNode::IsText(const char* pText) const
{
    const std::size_t nText = std::strlen(pText);
    if (!Exists() || m_pDocument->At(m_iValue).enumType != QJsonValue::String)
        return nText == 0;
    const Document::Value& text = m_pDocument->At(m_iValue);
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
