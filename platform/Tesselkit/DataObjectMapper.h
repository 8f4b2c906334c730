#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace Tesselkit {

/// Keeps one value for each id and writes it into the property that is bound to the id.
class CDataObjectMapper
{
public:
    /// Binds `id` to a property of `object`, which may be null and may be deleted at any time.
    /// An earlier binding of `id` ends.
    void AddMapping(int id, QObject* object, const QByteArray& property);

    /// Stores the value, bound or not, and writes the property even if the value is the same:
    /// others write these properties too. False, and nothing happens, for an invalid value.
    bool SetMappedValue(int id, const QVariant& value);
    /// Invalid for an id that was never set.
    QVariant GetMappedValue(int id) const { return m_entries.value(id).value; }

private:
    struct Entry
    {
        QVariant value;
        QPointer<QObject> object;
        QByteArray property;
    };

    QHash<int, Entry> m_entries;
};

} // namespace Tesselkit
