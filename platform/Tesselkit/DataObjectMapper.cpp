/*
 * Puts a value in two places: the table, which `GetMappedValue` reads, and the bound object, if it
 * still exists.
 */
#include "Tesselkit/DataObjectMapper.h"

namespace Tesselkit {

void CDataObjectMapper::AddMapping(int id, QObject* object, const QByteArray& property)
{
    // A value stored before stays, and is not written to the new object here.
    Entry& entry = m_entries[id];
    entry.object = object;
    entry.property = property;
}

bool CDataObjectMapper::SetMappedValue(int id, const QVariant& value)
{
    if (!value.isValid())
        return false;
    Entry& entry = m_entries[id];
    entry.value = value;
    if (entry.object)
        entry.object->setProperty(entry.property, value);
    return true;
}

} // namespace Tesselkit
