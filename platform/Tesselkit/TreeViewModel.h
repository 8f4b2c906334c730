#pragma once

#include "Tesselkit/StandardItemModel.h"
#include "Tesselkit/TreeViewItem.h"

namespace Tesselkit {

/// A read-only model that is filled a whole row at a time.
class CTreeViewModel : public CStandardItemModel
{
    Q_OBJECT

public:
    using CStandardItemModel::CStandardItemModel;

    /// Inserts a copy of `item` before `row`, with one cell for each column that the model has.
    void insertRow(int row, const CTreeViewItem& item);
    /// Removes every row; the headers stay.
    void Clear() { OnRemoveAllRows(); }
};

} // namespace Tesselkit
