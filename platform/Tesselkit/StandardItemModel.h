#pragma once

#include <QStandardItemModel>

namespace Tesselkit {

class CStandardItemModel : public QStandardItemModel
{
    Q_OBJECT

public:
    using QStandardItemModel::QStandardItemModel;

public slots:
    /// Unlike `clear`, keeps the columns and their headers.
    void OnRemoveAllRows() { setRowCount(0); }
};

} // namespace Tesselkit
