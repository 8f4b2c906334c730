#pragma once

#include <QAbstractItemModel>
#include <QStringList>

namespace Test {

/// The texts of the first column's rows directly below `miParent`.
inline QStringList RowTexts(const QAbstractItemModel& model, const QModelIndex& miParent = {})
{
    QStringList listTexts;
    for (int iRow = 0; iRow < model.rowCount(miParent); ++iRow)
        listTexts << model.index(iRow, 0, miParent).data().toString();
    return listTexts;
}

} // namespace Test
