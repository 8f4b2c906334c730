#include "host/site/JsonNode.h"

#include "host/site/RepeatedKeys.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Host {

namespace {

constexpr char VariablePattern[] = R"(\$\{(\w+)\})";
/// Up to here a double holds every whole number.
constexpr double LargestWhole = 9e15;

} // namespace

/// An object or a list of the document that a node has reached.
struct CJsonNode::Record
{
    QJsonValue value;
    /// Where it lies, as for a node.
    int iContainer;
    int iSlot;
    /// Its first entry in `Document::vcSlots`, which has one for each of its keys or items.
    int iFirstSlot;
    /// Of an object that is not too large, where its keys begin in `Document::vcKeyEnds`.
    int iFirstKey;
    int nKeys;
};

struct CJsonNode::Document
{
    /// An entry of `vcSlots`: a key not asked for, or one whose value is no object or list, or
    /// else the record of the value. An item of a list is known, and has no record until reached.
    static constexpr int NotAsked = -2;
    static constexpr int Asked = -1;
    /// Above this, a key is looked up in the object itself, so that one look-up stays short.
    static constexpr int MaxListedKeys = 64;

    QString strName;
    QDir folder;
    bool bAllTexts = false;
    std::vector<Record> vcRecords;
    std::vector<int> vcSlots;
    /// The keys of the objects in UTF-8, one after the other in the order of their slots, and
    /// where each ends. An element is asked for many more keys than it holds, and comparing with
    /// these is much faster than a search of the object.
    QByteArray keyText;
    std::vector<int> vcKeyEnds{0};

    /// A record for an object or a list, or `NoRecord` for any other value.
    int AddRecord(const QJsonValue& value, int iContainer, int iSlot)
    {
        int nSlots = 0;
        if (value.isObject())
            nSlots = value.toObject().size();
        else if (value.isArray())
            nSlots = value.toArray().size();
        else
            return NoRecord;
        int iFirstKey = NoRecord;
        if (value.isObject() && nSlots <= MaxListedKeys) {
            iFirstKey = static_cast<int>(vcKeyEnds.size()) - 1;
            const QJsonObject object = value.toObject();
            for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
                AppendUtf8(it.key());
                vcKeyEnds.push_back(keyText.size());
            }
        }
        vcRecords.push_back(
            {value, iContainer, iSlot, static_cast<int>(vcSlots.size()), iFirstKey, nSlots});
        vcSlots.resize(vcSlots.size() + nSlots, NotAsked);
        return static_cast<int>(vcRecords.size()) - 1;
    }

    /// Keys are nearly always ASCII, which needs no converted copy.
    void AppendUtf8(const QString& strKey)
    {
        const auto isAscii = [](QChar ch) { return ch.unicode() < 0x80; };
        if (!std::all_of(strKey.begin(), strKey.end(), isAscii)) {
            keyText += strKey.toUtf8();
            return;
        }
        const int iAt = keyText.size();
        keyText.resize(iAt + strKey.size());
        std::transform(strKey.begin(), strKey.end(), keyText.begin() + iAt,
                       [](QChar ch) { return static_cast<char>(ch.unicode()); });
    }

    /// The slot of the key in the object of the record, or `NoRecord`.
    int FindKey(int iRecord, const char* pKey) const
    {
        const Record& record = vcRecords[iRecord];
        if (record.iFirstKey == NoRecord) {
            const QJsonObject object = record.value.toObject();
            const auto it = object.constFind(QLatin1String(pKey));
            return it == object.constEnd() ? NoRecord : static_cast<int>(it - object.constBegin());
        }
        const char* pText = keyText.constData();
        for (int i = 0; i < record.nKeys; ++i) {
            const int iBegin = vcKeyEnds[record.iFirstKey + i];
            const int iEnd = vcKeyEnds[record.iFirstKey + i + 1];
            int iAt = iBegin;
            while (iAt < iEnd && pText[iAt] == pKey[iAt - iBegin])
                ++iAt;
            if (iAt == iEnd && pKey[iAt - iBegin] == '\0')
                return i;
        }
        return NoRecord;
    }

    /// The place of the record's value; empty for the top.
    QString GetPlace(int iRecord) const
    {
        if (iRecord == NoRecord)
            return {};
        const Record& record = vcRecords[iRecord];
        return GetPlace(record.iContainer, record.iSlot);
    }

    /// The place of the value at `iSlot` of record `iContainer`.
    QString GetPlace(int iContainer, int iSlot) const
    {
        if (iContainer == NoRecord)
            return {};
        const QString strContainer = GetPlace(iContainer);
        const QJsonValue& container = vcRecords[iContainer].value;
        if (container.isArray())
            return strContainer + QString("[%1]").arg(iSlot);
        return Join(strContainer, QuoteInput((container.toObject().constBegin() + iSlot).key()));
    }

    static QString Join(const QString& strPlace, const QString& strKey)
    {
        return strPlace.isEmpty() ? strKey : strPlace + '.' + strKey;
    }
};

CJsonNode::CJsonNode(std::shared_ptr<Document> pDocument, std::optional<QJsonValue> value,
                     int iContainer, int iSlot)
    : m_pDocument(std::move(pDocument)),
      m_value(std::move(value)),
      m_iContainer(iContainer),
      m_iSlot(iSlot)
{}

CJsonNode CJsonNode::Parse(const QByteArray& json, const QString& strFile)
{
    // The file's name as messages quote it.
    const QString strName = QuoteInput(strFile);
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
    auto pDocument = std::make_shared<Document>(
        Document{strName, QFileInfo(strFile).dir(), false, {}, {}, {}, {0}});
    CJsonNode root(pDocument, document.object());
    root.m_iRecord = pDocument->AddRecord(*root.m_value, NoRecord, NoRecord);
    return root;
}

CJsonNode CJsonNode::FromArguments(const QJsonObject& arguments, const QString& strCommand)
{
    auto pDocument =
        std::make_shared<Document>(Document{strCommand, QDir(), true, {}, {}, {}, {0}});
    CJsonNode root(pDocument, arguments);
    root.m_iRecord = pDocument->AddRecord(*root.m_value, NoRecord, NoRecord);
    return root;
}

CJsonNode CJsonNode::operator[](const char* pKey) const
{
    if (!Exists()) {
        CJsonNode child(m_pDocument, std::nullopt);
        child.m_pKey = pKey;
        child.m_strAbsentParent = GetPlace();
        return child;
    }
    int iRecord = m_iRecord;
    if (iRecord == NoRecord || !m_value->isObject())
        iRecord = GetRecord(Expect(QJsonValue::Object, "an object"));
    const int iSlot = m_pDocument->FindKey(iRecord, pKey);
    if (iSlot == NoRecord) {
        CJsonNode child(m_pDocument, std::nullopt, iRecord);
        child.m_pKey = pKey;
        return child;
    }
    int& iEntry = m_pDocument->vcSlots[m_pDocument->vcRecords[iRecord].iFirstSlot + iSlot];
    if (iEntry == Document::NotAsked)
        iEntry = Document::Asked;
    const QJsonObject object = m_pDocument->vcRecords[iRecord].value.toObject();
    return AtSlot(m_pDocument, iRecord, iSlot, (object.constBegin() + iSlot).value());
}

CJsonNode CJsonNode::AtSlot(const std::shared_ptr<Document>& pDocument, int iContainer, int iSlot,
                            const QJsonValue& value)
{
    CJsonNode child(pDocument, value, iContainer, iSlot);
    const int iEntry = pDocument->vcRecords[iContainer].iFirstSlot + iSlot;
    if (pDocument->vcSlots[iEntry] < 0 && (value.isObject() || value.isArray())) {
        const int iRecord = pDocument->AddRecord(value, iContainer, iSlot);
        pDocument->vcSlots[iEntry] = iRecord;
    }
    child.m_iRecord = std::max(pDocument->vcSlots[iEntry], NoRecord);
    return child;
}

int CJsonNode::GetRecord(const QJsonValue& typed) const
{
    if (m_iRecord != NoRecord)
        return m_iRecord;
    // A command's argument read as JSON; its keys are not listed among the command's.
    return m_pDocument->AddRecord(typed, m_iContainer, m_iSlot);
}

std::vector<CJsonNode> CJsonNode::ToList() const
{
    std::vector<CJsonNode> vcItems;
    if (!Exists())
        return vcItems;
    const QJsonValue typed = Expect(QJsonValue::Array, "a list");
    const int iRecord = GetRecord(typed);
    const QJsonArray items = typed.toArray();
    vcItems.reserve(items.size());
    for (int i = 0; i < items.size(); ++i)
        vcItems.push_back(AtSlot(m_pDocument, iRecord, i, items.at(i)));
    return vcItems;
}

bool CJsonNode::ToBool(std::optional<bool> bDefault) const
{
    return !Exists() && bDefault ? *bDefault : Expect(QJsonValue::Bool, "true or false").toBool();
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
    return !Exists() && dDefault ? *dDefault : Expect(QJsonValue::Double, "a number").toDouble();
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
        QDateTime::fromString(Exists() ? m_value->toString() : QString(), Qt::ISODate);
    if (!time.isValid())
        Fail("expected seconds since 1970 or a time such as 2024-05-17T21:30:00");
    return time.toSecsSinceEpoch();
}

std::string CJsonNode::ToString(std::optional<std::string> strDefault) const
{
    return !Exists() && strDefault ? *strDefault : ToQString().toStdString();
}

QString CJsonNode::ToQString(std::optional<QString> strDefault) const
{
    return !Exists() && strDefault ? *strDefault : Expect(QJsonValue::String, "a text").toString();
}

std::string CJsonNode::ToName() const
{
    const QString strName = ToQString();
    if (const QString strFault = FindNameFault(strName); !strFault.isEmpty())
        Fail(strFault);
    return strName.toStdString();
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

void CJsonNode::RefuseUnknownKeys() const
{
    if (m_iRecord != NoRecord)
        RefuseUnknownKeys(m_pDocument, m_iRecord);
}

void CJsonNode::RefuseUnknownKeys(const std::shared_ptr<Document>& pDocument, int iRecord)
{
    // Records are added on the way, so none is held by reference.
    const QJsonValue value = pDocument->vcRecords[iRecord].value;
    const int iFirstSlot = pDocument->vcRecords[iRecord].iFirstSlot;
    if (value.isArray()) {
        const QJsonArray items = value.toArray();
        for (int i = 0; i < items.size(); ++i) {
            const CJsonNode item = AtSlot(pDocument, iRecord, i, items.at(i));
            if (item.m_iRecord != NoRecord)
                RefuseUnknownKeys(pDocument, item.m_iRecord);
        }
        return;
    }
    const QJsonObject object = value.toObject();
    for (int i = 0; i < object.size(); ++i) {
        const int iEntry = pDocument->vcSlots[iFirstSlot + i];
        if (iEntry == Document::NotAsked)
            CJsonNode(pDocument, (object.constBegin() + i).value(), iRecord, i).Fail("unknown key");
        if (iEntry >= 0)
            RefuseUnknownKeys(pDocument, iEntry);
    }
}

void CJsonNode::Fail(const QString& strReason) const
{
    QStringList listParts{m_pDocument->strName, GetPlace(), strReason};
    listParts.removeAll(QString());
    throw CInputError(listParts.join(": "));
}

QJsonValue CJsonNode::Typed() const
{
    if (!Exists())
        return QJsonValue::Undefined;
    if (!m_pDocument->bAllTexts || !m_value->isString())
        return *m_value;
    const QJsonArray parsed =
        QJsonDocument::fromJson('[' + m_value->toString().toUtf8() + ']').array();
    return parsed.size() == 1 ? parsed.first() : *m_value;
}

QJsonValue CJsonNode::Expect(QJsonValue::Type enumType, const char* pWhat) const
{
    if (!Exists())
        Fail("missing");
    QJsonValue value = enumType == QJsonValue::String ? *m_value : Typed();
    if (value.type() != enumType)
        Fail(QString("expected ") + pWhat);
    return value;
}

QString CJsonNode::GetPlace() const
{
    if (!m_pKey)
        return m_pDocument->GetPlace(m_iContainer, m_iSlot);
    const QString strParent =
        m_iContainer == NoRecord ? m_strAbsentParent : m_pDocument->GetPlace(m_iContainer);
    return Document::Join(strParent, m_pKey);
}

} // namespace Host
