#include "Tesselkit/TreeViewModel.h"

#include "Tesselkit/StandardItem.h"

namespace Tesselkit {

void CTreeViewModel::insertRow(int row, const CTreeViewItem& item)
{
    if (row < 0 || row > rowCount())
        return;
    QList<QStandardItem*> cells;
    for (int column = 0; column < columnCount(); ++column) {
        cells.append(new CStandardItem);
        const QMap<int, QVariant> pairs = item.GetCell(column).GetPairs();
        for (auto pair = pairs.begin(); pair != pairs.end(); ++pair)
            cells.last()->setData(pair.value(), pair.key());
    }
    QStandardItemModel::insertRow(row, cells);
}

} // namespace Tesselkit
