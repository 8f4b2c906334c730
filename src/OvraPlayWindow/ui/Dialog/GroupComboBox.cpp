#include "OvraPlayWindow/ui/Dialog/GroupComboBox.h"

#include "Tesselkit/FilterViewContainer.h"
#include "Tesselkit/TreeView.h"

#include <algorithm>

namespace {
constexpr int BoxWidth = -1;
constexpr int PopupHeight = 300;
} // namespace

CGroupComboBox::CGroupComboBox(QWidget* pParent)
    : CLocationComboBox(pParent), m_pTreeView(new Tesselkit::CTreeView)
{
    setEditable(false);
    m_pTreeView->setHeaderHidden(true);
    auto* pContainer = new Tesselkit::CFilterViewContainer(m_pTreeView, true, this, Qt::Popup);
    SetViewContainer(pContainer);
    SetViewSize(BoxWidth, PopupHeight);
    connect(pContainer, &Tesselkit::CFilterViewContainer::SignalPressed, this,
            &CGroupComboBox::OnPressed);
}

QModelIndex CGroupComboBox::CurrentIndex() const
{
    const QAbstractItemModel* pModel = GetLocationModel();
    const QModelIndex miGroup = pModel ? pModel->index(m_iGroupRow, 0) : QModelIndex();
    return miGroup.isValid() ? pModel->index(m_iItemRow, 0, miGroup) : QModelIndex();
}

void CGroupComboBox::SetCurrentIndex(const QModelIndex& miItem)
{
    if (!miItem.parent().isValid() || miItem == CurrentIndex())
        return;
    Choose(miItem);
    emit SignalCurrentIndexChanged(miItem);
}

void CGroupComboBox::ClearSelection()
{
    m_iGroupRow = m_iItemRow = NoRow;
    clear();
}

void CGroupComboBox::Choose(const QModelIndex& miItem)
{
    m_iGroupRow = miItem.parent().row();
    m_iItemRow = miItem.row();
    clear();
    addItem(miItem.data().toString());
    m_pTreeView->setCurrentIndex(miItem);
}

void CGroupComboBox::OnPressed(const QModelIndex& miIndex)
{
    if (!miIndex.parent().isValid()) {
        emit SignalPressed(miIndex);
        return;
    }
    HidePopup();
    const bool bChanged = miIndex != CurrentIndex();
    Choose(miIndex);
    if (bChanged) {
        emit SignalPressed(miIndex);
        emit SignalCurrentIndexChanged(miIndex);
    }
}

void CGroupComboBox::OnRowsInserted(const QModelIndex& miParent, int iFirst, int iLast)
{
    const int iCount = iLast - iFirst + 1;
    if (!miParent.isValid()) {
        if (m_iGroupRow == NoRow)
            m_iGroupRow = iFirst;
        else if (m_iGroupRow >= iFirst)
            m_iGroupRow += iCount;
    } else if (m_iGroupRow == NoRow || m_iGroupRow == miParent.row()) {
        if (m_iItemRow == NoRow)
            SetCurrentIndex(GetLocationModel()->index(iFirst, 0, miParent));
        else if (iFirst <= m_iItemRow)
            m_iItemRow += iCount;
    }
}

void CGroupComboBox::OnRowsRemoved(const QModelIndex& miParent, int iFirst, int iLast)
{
    if (!miParent.isValid()) {
        OnGroupsRemoved(iFirst, iLast);
        return;
    }
    if (miParent.row() != m_iGroupRow || iFirst > m_iItemRow)
        return;
    if (iLast < m_iItemRow) {
        m_iItemRow -= iLast - iFirst + 1;
        return;
    }
    const QAbstractItemModel* pModel = GetLocationModel();
    ClearSelection();
    ReplaceRemovedChoice(
        pModel->index(std::min(iFirst, pModel->rowCount(miParent) - 1), 0, miParent));
}

void CGroupComboBox::OnGroupsRemoved(int iFirst, int iLast)
{
    if (iFirst > m_iGroupRow)
        return;
    if (iLast < m_iGroupRow) {
        m_iGroupRow -= iLast - iFirst + 1;
        return;
    }
    const QAbstractItemModel* pModel = GetLocationModel();
    ClearSelection();
    m_iGroupRow = std::min(iFirst, pModel->rowCount() - 1);
    ReplaceRemovedChoice(pModel->index(0, 0, pModel->index(0, 0)));
}

void CGroupComboBox::ReplaceRemovedChoice(const QModelIndex& miItem)
{
    if (miItem.isValid())
        Choose(miItem);
    emit SignalCurrentIndexChanged(miItem);
}

void CGroupComboBox::OnDataChanged(const QModelIndex& miTopLeft, const QModelIndex&)
{
    if (miTopLeft == CurrentIndex())
        setItemText(0, miTopLeft.data().toString());
}
