#pragma once

#include "host/site/InputText.h"
#include "ovraclient/Types.h"

#include <QJsonValue>
#include <QStringList>

#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Host {

/// A fault in a site file, a command or an option. Its text names the place, and whatever it
/// quotes of the input is written by `QuoteInput`.
class CInputError : public std::runtime_error
{
public:
    explicit CInputError(const QString& strText) : std::runtime_error(strText.toStdString()) {}
};

/// A word by which site files and commands name a value.
template <class Value>
struct Word
{
    const char* pName;
    Value value;
};

/// A value in a JSON document that knows its place and is checked as it is read: a missing value
/// without a default, a wrong type or a value out of range throws `CInputError`.
///
///     const int iPort = device["port"].ToInt(8000, 0, 65535);
class CJsonNode
{
public:
    /// How far `Parse` may read past the end of the text. A text with this much room beyond its
    /// size is read where it lies, and any other is copied first.
    static constexpr int ReadAhead = 64;

    static CJsonNode Parse(const QByteArray& json, const QString& strFile);
    /// A command's arguments: all are texts, which are read as JSON where no text is asked for.
    static CJsonNode FromArguments(const QJsonObject& arguments, const QString& strCommand);

    /// A node that a look-up returns only points to its document, and serves while the node that
    /// it was looked up in lives. A node that is copied or moved, such as an item of `ToList` or
    /// one that a command's action captures, keeps the document alive itself.
    CJsonNode(const CJsonNode& other);
    CJsonNode(CJsonNode&& other) noexcept;
    CJsonNode& operator=(const CJsonNode& other);
    CJsonNode& operator=(CJsonNode&& other) noexcept;
    ~CJsonNode();

    /// Marks the key as known. Below an absent node every key is absent. An absent node keeps
    /// `pKey` for its place without copying it: pass a literal, or a text that outlives the node.
    CJsonNode operator[](const char* pKey) const;
    bool Exists() const { return m_iValue != NoValue; }
    /// Empty when absent.
    std::vector<CJsonNode> ToList() const;

    bool ToBool(std::optional<bool> bDefault = {}) const;
    int ToInt(std::optional<int> iDefault = {}, int iMin = std::numeric_limits<int>::min(),
              int iMax = std::numeric_limits<int>::max()) const;
    double ToDouble(std::optional<double> dDefault = {}) const;
    /// -1 stands for `InvalidID` where there is a default.
    ID ToID(std::optional<ID> idDefault = {}) const;
    /// Seconds since 1970, written as such or in ISO 8601.
    qint64 ToTime(std::optional<qint64> tDefault = {}) const;
    std::string ToString(std::optional<std::string> strDefault = {}) const;
    QString ToQString(std::optional<QString> strDefault = {}) const;
    /// A name of a group, an element or a device, as `FindNameFault` allows it.
    std::string ToName() const;
    /// The text with every "${NAME}" replaced from the environment. Never log or show it.
    QString ToExpanded(std::optional<QString> strDefault = {}) const;
    /// A password or key, which must be written "${NAME}"; empty when absent.
    std::string ToSecret() const;
    /// Made absolute against the document's folder; empty when absent.
    QString ToPath() const;
    /// Against the document's folder.
    QString MakeAbsolute(const QString& strPath) const;

    /// The row of `table` whose `pName` the value is.
    template <class Table>
    const auto& ToRow(const Table& table) const
    {
        for (const auto& row : table) {
            if (IsText(row.pName))
                return row;
        }
        QStringList listNames;
        for (const auto& row : table)
            listNames << row.pName;
        Fail("expected one of " + listNames.join(", "));
    }

    template <class Value, std::size_t Count>
    Value ToWord(const Word<Value> (&words)[Count], Value defaultValue) const
    {
        return Exists() ? ToRow(words).value : defaultValue;
    }

    /// One of `words`, or any code written as a number.
    template <std::size_t Count>
    int ToCode(const Word<int> (&words)[Count], int iDefault) const
    {
        return IsNumber() ? ToInt() : ToWord(words, iDefault);
    }

    bool IsNumber() const;
    /// Throws for the first key at or below this node that nobody has asked for.
    void RefuseUnknownKeys() const;
    [[noreturn]] void Fail(const QString& strReason) const;

    /// What a node reads from; it is the reader's own.
    struct Document;

private:
    static constexpr int NoValue = -1;

    /// A value of the document, or an absent one.
    CJsonNode(Document* pDocument, int iValue);
    /// Keeps `pDocument` alive.
    CJsonNode(const std::shared_ptr<Document>& pDocument, int iValue);

    /// Where it lies, such as "cameras[3].name". Made only for a fault: a site file of many
    /// elements is asked for far more keys than ever fail or are there.
    QString GetPlace() const;
    /// The value, or for a command's text the JSON that it holds.
    int Typed() const;
    /// The typed value, which must be of that type.
    int Expect(QJsonValue::Type enumType, const char* pWhat) const;
    /// Whether the value is a text of exactly these UTF-8 bytes.
    bool IsText(const char* pText) const;
    static void RefuseUnknownKeys(Document* pDocument, int iContainer);

    /// Null for a node that a look-up has made: a site file of many elements is asked for far more
    /// keys than its nodes are ever kept, and each count of a shared pointer is an atomic step.
    std::shared_ptr<Document> m_pOwner;
    Document* m_pDocument = nullptr;
    /// In the document; `NoValue` when absent, which spares a large site's many absent keys a
    /// value each.
    int m_iValue = NoValue;
    /// Of an absent value: the object that is there above it, the absent keys between, and its
    /// key. Its place is made from them only for a fault.
    int m_iContainer = NoValue;
    const char* m_pKey = nullptr;
    QString m_strAbsentParent;
};

} // namespace Host
