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

/// The first row, at any depth, whose first column reads exactly `strText`; invalid when none does.
inline QModelIndex FindRow(const QAbstractItemModel& model, const QString& strText)
{
    return model
        .match(model.index(0, 0), Qt::DisplayRole, strText, 1,
               Qt::MatchExactly | Qt::MatchRecursive)
        .value(0);
}

} // namespace Test
