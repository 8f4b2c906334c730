#include "host/site/JsonNode.h"

#include "host/site/RepeatedKeys.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <cmath>

namespace Host {

namespace {

constexpr char VariablePattern[] = R"(\$\{(\w+)\})";
/// Up to here a double holds every whole number.
constexpr double LargestWhole = 9e15;

} // namespace

struct CJsonNode::Document
{
    QString strName;
    QDir folder;
    bool bAllTexts = false;
    QSet<QString> setKnownPlaces;
};

CJsonNode::CJsonNode(std::shared_ptr<Document> pDocument, QJsonValue value, QString strParent,
                     std::optional<QString> strKey)
    : m_pDocument(std::move(pDocument)),
      m_value(std::move(value)),
      m_strParent(std::move(strParent)),
      m_strKey(std::move(strKey))
{}

CJsonNode CJsonNode::Parse(const QByteArray& json, const QString& strFile)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        const int iLine = json.left(error.offset).count('\n') + 1;
        throw CInputError(strFile + ':' + QString::number(iLine) + ": " + error.errorString());
    }
    if (!document.isObject())
        throw CInputError(strFile + ": expected an object");
    if (const std::optional<QString> strPlace = FindRepeatedKey(json))
        throw CInputError(strFile + ": " + *strPlace + ": given twice");
    return {std::make_shared<Document>(Document{strFile, QFileInfo(strFile).dir(), false, {}}),
            document.object(),
            {}};
}

CJsonNode CJsonNode::FromArguments(const QJsonObject& arguments, const QString& strCommand)
{
    return {std::make_shared<Document>(Document{strCommand, QDir(), true, {}}), arguments, {}};
}

CJsonNode CJsonNode::operator[](const QString& strKey) const
{
    const QJsonObject object =
        Exists() ? Expect(QJsonValue::Object, "an object").toObject() : QJsonObject();
    CJsonNode child = Child(object.value(strKey), strKey);
    // Only keys that are there can be unknown ones; a large site asks for many more that are not.
    if (child.Exists())
        m_pDocument->setKnownPlaces.insert(child.GetPlace());
    return child;
}

std::vector<CJsonNode> CJsonNode::ToList() const
{
    std::vector<CJsonNode> vcItems;
    if (!Exists())
        return vcItems;
    const QJsonArray items = Expect(QJsonValue::Array, "a list").toArray();
    const QString strPlace = GetPlace();
    for (const QJsonValue& item : items)
        vcItems.push_back({m_pDocument, item, strPlace + QString("[%1]").arg(vcItems.size())});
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
    const QDateTime time = QDateTime::fromString(m_value.toString(), Qt::ISODate);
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
    // A character beyond the Basic Multilingual Plane takes two units of a QString.
    if (strName.size() > MaxNameLength && strName.toUcs4().size() > MaxNameLength)
        Fail(QString("longer than %1 characters").arg(MaxNameLength));
    return strName.toStdString();
}

QString CJsonNode::ToExpanded(std::optional<QString> strDefault) const
{
    const QString strText = ToQString(std::move(strDefault));
    QString strExpanded;
    int iDone = 0;
    static const QRegularExpression s_variable(VariablePattern);
    for (auto it = s_variable.globalMatch(strText); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QByteArray name = match.captured(1).toUtf8();
        if (!qEnvironmentVariableIsSet(name))
            Fail("the environment variable " + name + " is not set");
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
    if (m_value.isArray()) {
        for (const CJsonNode& item : ToList())
            item.RefuseUnknownKeys();
    }
    const QJsonObject object = m_value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const CJsonNode child = Child(it.value(), it.key());
        if (!m_pDocument->setKnownPlaces.contains(child.GetPlace()))
            child.Fail("unknown key");
        child.RefuseUnknownKeys();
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
    if (!m_pDocument->bAllTexts || !m_value.isString())
        return m_value;
    const QJsonArray parsed =
        QJsonDocument::fromJson('[' + m_value.toString().toUtf8() + ']').array();
    return parsed.size() == 1 ? parsed.first() : m_value;
}

QJsonValue CJsonNode::Expect(QJsonValue::Type enumType, const char* pWhat) const
{
    if (!Exists())
        Fail("missing");
    QJsonValue value = enumType == QJsonValue::String ? m_value : Typed();
    if (value.type() != enumType)
        Fail(QString("expected ") + pWhat);
    return value;
}

QString CJsonNode::GetPlace() const
{
    if (!m_strKey)
        return m_strParent;
    return m_strParent.isEmpty() ? *m_strKey : m_strParent + '.' + *m_strKey;
}

CJsonNode CJsonNode::Child(const QJsonValue& value, const QString& strKey) const
{
    return {m_pDocument, value, GetPlace(), strKey};
}

} // namespace Host
