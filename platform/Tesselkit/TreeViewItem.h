#pragma once

#include "Tesselkit/MultiPairData.h"

namespace Tesselkit {

/// The cells of one row of a `CTreeViewModel`.
class CTreeViewItem
{
public:
    void SetData(int column, const QVariant& value, int role = Qt::DisplayRole)
    {
        m_cells[column].SetData(role, value);
    }
    CMultiPairData GetCell(int column) const { return m_cells.value(column); }

private:
    QMap<int, CMultiPairData> m_cells;
};

} // namespace Tesselkit
