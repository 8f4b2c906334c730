#pragma once

#include "Tesselkit/LocationComboBox.h"

#include <QModelIndex>

namespace Tesselkit {
class CTreeView;
}

/// A combo box whose pop-up is a tree of groups and their items; only an item can be chosen. The
/// choice follows the model: a neighbour takes the place of a removed item, and an item that is
/// added while none is chosen becomes the choice.
class CGroupComboBox : public Tesselkit::CLocationComboBox
{
    Q_OBJECT

public:
    explicit CGroupComboBox(QWidget* pParent = nullptr);

    /// Invalid while nothing is chosen.
    QModelIndex CurrentIndex() const;
    /// Ignores whatever is not an item.
    void SetCurrentIndex(const QModelIndex& miItem);
    void ClearSelection();
    void HidePopup() { hidePopup(); } // NOLINT(bugprone-virtual-near-miss): calls the override

signals:
    /// A group, or an item other than the chosen one, was pressed in the pop-up.
    void SignalPressed(const QModelIndex& miIndex);
    void SignalCurrentIndexChanged(const QModelIndex& miIndex);

protected:
    void OnRowsInserted(const QModelIndex& miParent, int iFirst, int iLast) override;
    void OnRowsRemoved(const QModelIndex& miParent, int iFirst, int iLast) override;
    void OnDataChanged(const QModelIndex& miTopLeft, const QModelIndex& miBottomRight) override;

private:
    static constexpr int NoRow = -1;

    void OnPressed(const QModelIndex& miIndex);
    void OnGroupsRemoved(int iFirst, int iLast);
    void Choose(const QModelIndex& miItem);
    void ReplaceRemovedChoice(const QModelIndex& miItem);

    int m_iGroupRow = NoRow;
    int m_iItemRow = NoRow;
    Tesselkit::CTreeView* m_pTreeView;
};
