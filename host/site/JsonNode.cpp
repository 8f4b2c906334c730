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

    /// Twelve bytes, since a large site has hundreds of thousands of them. Which object or list
    /// a value lies in is looked for only for a fault.
    struct Value
    {
        /// A `QJsonValue::Type`.
        std::uint8_t iType = QJsonValue::Null;
        /// Whether its key has been asked for; an item of a list is known.
        bool bAsked = false;
        bool bBool = false;
        union {
            Span span = {0, 0};
            /// A number's bytes: a double would align the value to 16 bytes.
            std::uint32_t aNumber[2];
        };

        QJsonValue::Type Type() const { return static_cast<QJsonValue::Type>(iType); }
        double Number() const
        {
            double dNumber = 0;
            std::memcpy(&dNumber, aNumber, sizeof dNumber);
            return dNumber;
        }
        void SetNumber(double dNumber) { std::memcpy(aNumber, &dNumber, sizeof dNumber); }
    };
    static_assert(sizeof(Value) == 12);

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
    /// The bytes of every text and key. A site file's texts lie where they are written in it, with
    /// the escapes of the few that have them undone in place, which is never longer; a command's
    /// are added to it.
    QByteArray text;
    std::vector<Value> vcValues;
    std::vector<Member> vcMembers;
    /// Which object or list each value lies in, made once a place is asked for.
    mutable std::vector<int> vcContainers;

    const Value& At(int iValue) const { return vcValues[static_cast<std::size_t>(iValue)]; }
    const char* Bytes(int iBegin) const { return text.constData() + iBegin; }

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
        vcValues[static_cast<std::size_t>(iContainer)].span = {
            static_cast<int>(iFirst), static_cast<int>(vcMembers.size() - iFirst)};
    }

    /// The object or list that the value lies in; `NoValue` for the top, and for what a command's
    /// text holds.
    int GetContainer(int iValue) const
    {
        // Made again once values have come, as from a command's text.
        if (vcContainers.size() != vcValues.size()) {
            vcContainers.assign(vcValues.size(), NoValue);
            for (std::size_t i = 0; i < vcValues.size(); ++i) {
                const Value& container = vcValues[i];
                if (container.Type() != QJsonValue::Object && container.Type() != QJsonValue::Array)
                    continue;
                for (int iSlot = 0; iSlot < container.span.iSize; ++iSlot) {
                    const Member& member =
                        vcMembers[static_cast<std::size_t>(container.span.iBegin + iSlot)];
                    vcContainers[static_cast<std::size_t>(member.iValue)] = static_cast<int>(i);
                }
            }
        }
        return vcContainers[static_cast<std::size_t>(iValue)];
    }

    int AppendText(std::string_view bytes)
    {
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
        const int iContainer = GetContainer(iValue);
        // What a command's text holds lies where the text does.
        if (iContainer == NoValue) {
            const auto itTyped =
                std::find_if(mapTyped.begin(), mapTyped.end(),
                             [iValue](const auto& typed) { return typed.second == iValue; });
            return itTyped == mapTyped.end() ? QString() : GetPlace(itTyped->first);
        }
        const Value& container = At(iContainer);
        const auto itFirst = vcMembers.begin() + container.span.iBegin;
        const auto it =
            std::find_if(itFirst, itFirst + container.span.iSize,
                         [iValue](const Member& member) { return member.iValue == iValue; });
        const QString strContainer = GetPlace(iContainer);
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
namespace od = simdjson::ondemand;

/// What the parser met where a text is no JSON.
struct SyntaxFault
{
    simdjson::error_code error;
};

/// What `result` holds; throws `SyntaxFault` where the parser met a fault.
template <class Value>
Value Take(simdjson::simdjson_result<Value>&& result)
{
    Value value;
    if (const simdjson::error_code error = std::move(result).get(value))
        throw SyntaxFault{error};
    return value;
}

/// Reads a document's values into the table as the parser meets them, in one pass. The parser
/// hands over every member of an object, in their order: a key given twice is found here.
class CReader
{
public:
    /// `strPlace` is where the value lies, for a fault in it. Where `pInput`, the text that the
    /// parser reads, is the document's own `text`, texts and keys stay where they lie; else they
    /// are added to it.
    CReader(Document& document, QString strPlace, const char* pInput)
        : m_document(document), m_strPlace(std::move(strPlace)), m_pInput(pInput)
    {}

    /// Throws `SyntaxFault` where the text is no JSON.
    int Read(od::value json) { return ReadValue(json); }

    /// Throws `CInputError` for the first key, in the order of the text, that an object holds
    /// twice.
    void RefuseRepeatedKeys() const
    {
        if (m_repeated)
            throw CInputError(m_repeated->second);
    }

    /// The first number, in the order of the text, that is out of range, and why. The parser does
    /// not tell: it reads one too small as 0 and a whole number beyond 64 bits as the nearest
    /// double.
    const std::optional<std::pair<const char*, const char*>>& GetRangeFault() const
    {
        return m_rangeFault;
    }

private:
    /// Below this a number that is not 0 is in range.
    static constexpr double LargeNumber = 1e18;

    /// An object or a list that the reader is inside of, for the place of a fault.
    struct Open
    {
        Document::Span key{0, 0};
        int iItem = 0;
        bool bObject = false;
    };

    int ReadValue(od::value& json)
    {
        Document::Value value;
        switch (Take(json.type())) {
        case od::json_type::object:
            Enter(true);
            return ReadObject(Take(json.get_object()));
        case od::json_type::array:
            Enter(false);
            return ReadList(Take(json.get_array()));
        case od::json_type::string:
            value.iType = QJsonValue::String;
            value.span = ReadText(json);
            break;
        case od::json_type::number: {
            const double dNumber = Take(json.get_double());
            value.iType = QJsonValue::Double;
            value.SetNumber(dNumber);
            if ((dNumber == 0 || std::abs(dNumber) >= LargeNumber) && !m_rangeFault)
                NoteRange(json.raw_json_token());
            break;
        }
        case od::json_type::boolean:
            value.iType = QJsonValue::Bool;
            value.bBool = Take(json.get_bool());
            break;
        case od::json_type::null:
            if (!Take(json.is_null()))
                throw SyntaxFault{simdjson::N_ATOM_ERROR};
            break;
        }
        return m_document.Add(value);
    }

    void NoteRange(std::string_view token)
    {
        const std::string_view number = token.substr(0, token.find_first_not_of("+-.0123456789eE"));
        if (const char* pReason = FindRangeFault(number))
            m_rangeFault.emplace(number.data(), pReason);
    }

    /// Where the text lies in the document. It is taken from the parser in any case: only then
    /// does the parser check what follows it.
    Document::Span ReadText(od::value& json)
    {
        const std::string_view token = json.raw_json_token();
        const char* pRaw = token.data() + 1;
        // Only blanks may follow the closing quote.
        const char* pClose = token.data() + token.rfind('"');
        if (HasEscape(pRaw, pClose))
            return Place(pRaw, Take(json.get_string()));
        Take(json.get_raw_json_string());
        return Place(pRaw, {pRaw, static_cast<std::size_t>(pClose - pRaw)});
    }

    Document::Span ReadKey(od::field& member)
    {
        const char* pRaw = member.key().raw();
        // A key is closed by the last quote before its value, with its colon between.
        const char* pClose = member.value().raw_json_token().data();
        while (*--pClose != '"') {
        }
        if (HasEscape(pRaw, pClose))
            return Place(pRaw, Take(member.unescaped_key()));
        return Place(pRaw, {pRaw, static_cast<std::size_t>(pClose - pRaw)});
    }

    static bool HasEscape(const char* pRaw, const char* pClose)
    {
        return std::memchr(pRaw, '\\', static_cast<std::size_t>(pClose - pRaw)) != nullptr;
    }

    /// Where a text whose bytes are written from `pRaw` on, and which reads as `bytes`, lies in
    /// the document.
    Document::Span Place(const char* pRaw, std::string_view bytes)
    {
        const int nBytes = static_cast<int>(bytes.size());
        if (!m_pInput)
            return {m_document.AppendText(bytes), nBytes};
        const int iAt = static_cast<int>(pRaw - m_pInput);
        // With its escapes undone, a text takes fewer bytes than it is written in. The parser goes
        // on reading its own copy of the text: the first write leaves it to the parser.
        if (bytes.data() != pRaw)
            std::memcpy(m_document.text.data() + iAt, bytes.data(), bytes.size());
        return {iAt, nBytes};
    }

    /// Before the parser enters an object or a list, which keeps a deep text from exhausting the
    /// stack.
    void Enter(bool bObject)
    {
        if (m_vcOpen.size() >= static_cast<std::size_t>(MaxJsonDepth))
            throw SyntaxFault{simdjson::DEPTH_ERROR};
        m_vcOpen.emplace_back().bObject = bObject;
    }

    /// An object or a list, whose members follow.
    int AddContainer(QJsonValue::Type enumType)
    {
        Document::Value value;
        value.iType = enumType;
        return m_document.Add(value);
    }

    int ReadObject(od::object object)
    {
        const int iObject = AddContainer(QJsonValue::Object);
        // The members of the containers that are open lie at the end of `m_vcMembers`.
        const std::size_t iFirst = m_vcMembers.size();
        for (auto result : object) {
            od::field member = Take(std::move(result));
            const Document::Span key = ReadKey(member);
            m_vcOpen.back().key = key;
            const int iValue = ReadValue(member.value());
            // Member by member: a copy of the whole would wait for these three to be written.
            Document::Member& read = m_vcMembers.emplace_back();
            read.iValue = iValue;
            read.iKeyBegin = key.iBegin;
            read.iKeySize = key.iSize;
        }
        SortKeys(iFirst);
        m_vcOpen.pop_back();
        Close(iObject, iFirst);
        return iObject;
    }

    /// The order of two keys' bytes.
    int Compare(const Document::Member& a, const Document::Member& b) const
    {
        const std::string_view keyA = m_document.View(a.iKeyBegin, a.iKeySize);
        const std::string_view keyB = m_document.View(b.iKeyBegin, b.iKeySize);
        // Most keys differ at once.
        if (!keyA.empty() && !keyB.empty() && keyA.front() != keyB.front())
            return static_cast<unsigned char>(keyA.front())
                           < static_cast<unsigned char>(keyB.front())
                       ? -1
                       : 1;
        return keyA.compare(keyB);
    }

    /// Sorts the keys of the object whose members begin at `iFirst` of `m_vcMembers` and notes
    /// one given twice. Keys that are alike follow one another in the order of the text, whose
    /// texts come one after another into the document too.
    void SortKeys(std::size_t iFirst)
    {
        const auto itFirst = m_vcMembers.begin() + static_cast<std::ptrdiff_t>(iFirst);
        // Site files are often written with their keys in order.
        bool bSorted = true;
        bool bAlike = false;
        for (auto it = itFirst; bSorted && it != m_vcMembers.end() && it + 1 != m_vcMembers.end();
             ++it) {
            const int iOrder = Compare(*it, *(it + 1));
            bSorted = iOrder < 0 || (iOrder == 0 && it->iKeyBegin < (it + 1)->iKeyBegin);
            bAlike = bAlike || iOrder == 0;
        }
        if (!bSorted) {
            std::sort(itFirst, m_vcMembers.end(),
                      [this](const Document::Member& a, const Document::Member& b) {
                          const int iOrder = Compare(a, b);
                          return iOrder < 0 || (iOrder == 0 && a.iKeyBegin < b.iKeyBegin);
                      });
            bAlike = true;
        }
        if (!bAlike)
            return;
        const auto alike = [this](const Document::Member& a, const Document::Member& b) {
            return Compare(a, b) == 0;
        };
        for (auto it = std::adjacent_find(itFirst, m_vcMembers.end(), alike);
             it != m_vcMembers.end(); it = std::adjacent_find(it + 1, m_vcMembers.end(), alike))
            NoteRepeated(*(it + 1));
    }

    int ReadList(od::array list)
    {
        const int iList = AddContainer(QJsonValue::Array);
        const std::size_t iFirst = m_vcMembers.size();
        for (auto item : list) {
            od::value json = Take(std::move(item));
            const int iValue = ReadValue(json);
            m_vcMembers.emplace_back().iValue = iValue;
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
        m_vcOpen.back().key = {repeated.iKeyBegin, repeated.iKeySize};
        QString strPlace = m_strPlace;
        for (const Open& open : m_vcOpen) {
            if (open.bObject) {
                strPlace = Document::Join(
                    strPlace, QuoteInput(QString::fromUtf8(m_document.Bytes(open.key.iBegin),
                                                           open.key.iSize)));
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
    const char* const m_pInput;
    std::vector<Open> m_vcOpen;
    std::vector<Document::Member> m_vcMembers;
    /// The first key given twice, by its place in the document's texts, and the fault.
    std::optional<std::pair<int, QString>> m_repeated;
    /// Where the number is written, and why.
    std::optional<std::pair<const char*, const char*>> m_rangeFault;
};

/// Why the parser refused `json`, with the line where that can be told, to follow the name.
/// `iParserAt` is where the parser stopped, where it got that far, for a fault that only the
/// parser sees.
QString DescribeFault(std::string_view json, simdjson::error_code error,
                      std::optional<std::size_t> iParserAt)
{
    std::optional<JsonFault> fault;
    if (error == simdjson::UTF8_ERROR) {
        if (const std::optional<std::size_t> iOffset = FindInvalidUtf8(json))
            fault = JsonFault{*iOffset, "not valid UTF-8"};
    } else {
        fault = FindJsonFault(json);
    }
    // The grammar may pass over what the parser refused, and meet a fault after it.
    if (iParserAt && (!fault || JsonFault{*iParserAt, {}}.GetLine(json) < fault->GetLine(json)))
        fault = JsonFault{*iParserAt, simdjson::error_message(error)};
    return fault ? ':' + QString::number(fault->GetLine(json)) + ": " + fault->strReason
                 : QString(": ") + simdjson::error_message(error);
}

static_assert(CJsonNode::ReadAhead >= simdjson::SIMDJSON_PADDING);

/// The text for the parser, which reads up to `ReadAhead` bytes past its end: `json` itself where
/// it has that room, or else a copy.
QByteArray WithRoom(const QByteArray& json)
{
    if (json.capacity() - json.size() >= CJsonNode::ReadAhead)
        return json;
    QByteArray copy;
    copy.reserve(json.size() + CJsonNode::ReadAhead);
    copy.append(json);
    return copy;
}

/// The document of `input` from `iFirst` on.
od::document Iterate(od::parser& parser, const QByteArray& input, std::size_t iFirst = 0)
{
    const std::size_t nBytes = static_cast<std::size_t>(input.size()) - iFirst;
    // Deeper than the reader goes, by the top and by the list that a command's text is read in,
    // so that the reader's limit is the one that holds.
    constexpr std::size_t ParserDepth = MaxJsonDepth + 2;
    if (const simdjson::error_code error = parser.allocate(nBytes, ParserDepth))
        throw SyntaxFault{error};
    return Take(parser.iterate(simdjson::padded_string_view(
        input.constData() + iFirst, nBytes, static_cast<std::size_t>(input.capacity()) - iFirst)));
}

/// Throws `SyntaxFault` where the document goes on after its value.
void ExpectEnd(od::document& document)
{
    const char* pAt = nullptr;
    if (document.current_location().get(pAt) != simdjson::OUT_OF_BOUNDS)
        throw SyntaxFault{simdjson::TRAILING_CONTENT};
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
    std::string_view text(json.constData(), static_cast<std::size_t>(json.size()));
    // A mark of the byte order, which some editors write first, is passed over.
    constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";
    const std::size_t nMark =
        text.substr(0, ByteOrderMark.size()) == ByteOrderMark ? ByteOrderMark.size() : 0;
    text.remove_prefix(nMark);
    auto pDocument = std::make_shared<Document>();
    pDocument->strName = strName;
    pDocument->folder = QFileInfo(strFile).dir();
    // Room for every value at once, since a large site's tables would otherwise be copied as they
    // grow: a value and what separates it from the next take four bytes at least, but for the
    // items of a list of digits. Memory that is reserved and never used costs nothing.
    constexpr std::size_t MinBytesPerValue = 4;
    const std::size_t nValues = text.size() / MinBytesPerValue + 1;
    pDocument->vcValues.reserve(nValues);
    pDocument->vcMembers.reserve(nValues);
    // The document shares the text that the parser reads until it undoes an escape in its own.
    const QByteArray input = WithRoom(json);
    pDocument->text = input;
    const char* pText = input.constData() + nMark;
    CReader reader(*pDocument, {}, input.constData());
    od::parser parser;
    od::document document;
    bool bIterated = false;
    int iTop = NoValue;
    try {
        document = Iterate(parser, input, nMark);
        bIterated = true;
        if (Take(document.type()) != od::json_type::object) {
            // The parser has read nothing yet, and its place says nothing.
            if (FindJsonFault(text))
                throw CInputError(strName + DescribeFault(text, simdjson::TAPE_ERROR, {}));
            throw CInputError(strName + ": expected an object");
        }
        iTop = reader.Read(Take(document.get_value()));
        ExpectEnd(document);
    } catch (const SyntaxFault& fault) {
        std::optional<std::size_t> iParserAt;
        if (const char* pAt = nullptr; bIterated && !document.current_location().get(pAt))
            iParserAt = static_cast<std::size_t>(pAt - pText);
        throw CInputError(strName + DescribeFault(text, fault.error, iParserAt));
    }
    if (const auto& range = reader.GetRangeFault()) {
        const JsonFault fault{static_cast<std::size_t>(range->first - pText), range->second};
        throw CInputError(strName + ':' + QString::number(fault.GetLine(text)) + ": "
                          + fault.strReason);
    }
    reader.RefuseRepeatedKeys();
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
        child.m_iContainer = m_iContainer;
        child.m_pKey = pKey;
        child.m_strAbsentParent = Document::Join(m_strAbsentParent, m_pKey);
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
                                 : m_pDocument->At(Expect(QJsonValue::Double, "a number")).Number();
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
    // What a text that is no JSON has left in the tables goes again.
    const std::size_t nValues = m_pDocument->vcValues.size();
    const std::size_t nMembers = m_pDocument->vcMembers.size();
    const int nText = m_pDocument->text.size();
    CReader reader(*m_pDocument, GetPlace(), nullptr);
    int iTyped = NoValue;
    try {
        od::parser parser;
        od::document document = Iterate(parser, list);
        for (auto item : Take(document.get_array())) {
            if (iTyped != NoValue)
                throw SyntaxFault{simdjson::TAPE_ERROR};
            iTyped = reader.Read(Take(std::move(item)));
        }
        ExpectEnd(document);
    } catch (const SyntaxFault&) {
        iTyped = NoValue;
    }
    if (iTyped == NoValue || reader.GetRangeFault()) {
        m_pDocument->vcValues.resize(nValues);
        m_pDocument->vcMembers.resize(nMembers);
        m_pDocument->text.truncate(nText);
        return m_iValue;
    }
    reader.RefuseRepeatedKeys();
    // Read as JSON, it lies where the text does.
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
    QString strPlace = m_iContainer == NoValue ? QString() : m_pDocument->GetPlace(m_iContainer);
    if (!m_strAbsentParent.isEmpty())
        strPlace = Document::Join(strPlace, m_strAbsentParent);
    return Document::Join(strPlace, m_pKey);
}

} // namespace Host
