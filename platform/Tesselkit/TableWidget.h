#pragma once

#include "Tesselkit/TableView.h"

class QStandardItemModel;

namespace Tesselkit {

/// A table that holds its own rows, which the operator cannot edit. `SignalClicked` is emitted only
/// for a cell of column 0 that shows an icon. A row or column that is not there reads as empty, and
/// writing to it does nothing.
class CTableWidget : public CTableView
{
    Q_OBJECT

public:
    explicit CTableWidget(QWidget* parent = nullptr);

    void SetColumnCount(int count);
    void SetHeaderLabels(const QStringList& labels);

    int GetRowCount() const;
    /// Inserts empty rows before `row`.
    void InsertRows(int row, int count);
    /// Adds an empty row at the bottom and returns its number.
    int AppendRow();
    /// Adds an empty row at the top.
    void AddTopLevelItem() { InsertRows(0, 1); }
    /// Removes a row, and deletes its widgets.
    void RemoveItem(int row);
    void TakeBottomLevelRow() { RemoveItem(GetRowCount() - 1); }
    /// Removes every row; the columns stay.
    void Clear();

    QModelIndex GetIndex(int row, int column = 0) const;
    void SetCurrentRow(int row) { setCurrentIndex(GetIndex(row)); }

    QString GetText(int row, int column) const { return GetIndex(row, column).data().toString(); }
    void SetText(int row, int column, const QString& text);
    void SetIcon(int row, int column, const QIcon& icon);
    void SetUserData(int row, const QVariant& value);
    /// Fills a cell with `widget`, which the table then owns. The row is as high as the widget
    /// asks.
    void SetItemWidget(int row, int column, QWidget* widget);

protected:
    std::optional<CItemDataRole> GetClickRole(const QModelIndex& index) const override;

private:
    QStandardItemModel* m_pModel;
};

} // namespace Tesselkit
