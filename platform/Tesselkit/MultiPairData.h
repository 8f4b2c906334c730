#pragma once

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QVariant>

namespace Tesselkit {

/// A record of values, each under a role.
class CMultiPairData
{
public:
    void SetData(int role, const QVariant& value) { m_pairs.insert(role, value); }
    /// Invalid for a role that was never set.
    QVariant GetData(int role) const { return m_pairs.value(role); }
    const QMap<int, QVariant>& GetPairs() const { return m_pairs; }

private:
    QMap<int, QVariant> m_pairs;
};

} // namespace Tesselkit

Q_DECLARE_METATYPE(Tesselkit::CMultiPairData)
