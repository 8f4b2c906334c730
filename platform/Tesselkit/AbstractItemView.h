#pragma once

#include "Tesselkit/ItemDataRole.h"

#include <QTreeView>

#include <optional>

namespace Tesselkit {

/// What the toolkit's trees and tables share. Its first delegate is a `CTableDelegate`, and its
/// header follows `HeaderCheckBoxRole` and `ColumnWidthRole`.
class CAbstractItemView : public QTreeView
{
    Q_OBJECT

public:
    explicit CAbstractItemView(QWidget* parent = nullptr);

    void setModel(QAbstractItemModel* model) override;
    void reset() override;

    /// Keeps `column` as wide as its contents.
    void SetColumnResizeToContents(int column);
    /// Writes what an open editor holds into the model and closes the editor.
    void CommitEditor();

signals:
    /// A left click on a cell, which by then is the current one. A button counts a double click
    /// once.
    void SignalClicked(const QModelIndex& index, Tesselkit::CItemDataRole role);
    /// A text editor changed the cell; the model has the new text.
    void SignalEditingFinished(const QModelIndex& index);
    /// The operator picked one of the cell's choices; the model has its values and its position.
    void SignalComboBoxTextChanged(const QModelIndex& index);
    /// Another row is current or selected, or the texts that lead to it may have changed.
    void SignalLocationChanged();

protected:
    /// What a click on `index` is reported as; nothing for a click that is not reported.
    virtual std::optional<CItemDataRole> GetClickRole(const QModelIndex& index) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = {}) override;

private:
    void OnClicked(const QModelIndex& index);

    bool m_bSecondClickOnButton = false;
};

} // namespace Tesselkit
