#include "Cartolane/ui/canvas/EMapAddElement.h"

#include "Strativa/InformationMgr.h"
#include "Tesselkit/ToolTip.h"
#include "ui_EMapAddElement.h"

#include <QStandardItemModel>

namespace Cartolane {

bool CEMapAddElement::FillElementTable(const QAbstractItemModel* pModel, const QModelIndex& miGroup,
                                       const QModelIndex& miKeep)
{
    if (!pModel || !miGroup.isValid())
        return false;
    m_pTableModel->setRowCount(0);
    m_mapElements.clear();

    const auto offer = [&](const QModelIndex& miRow) {
        if (miRow.data(Strativa::NodeTypeRole).toInt() == m_kind.enumNodeType
            && (miRow == miKeep || !miRow.data(m_kind.iTakenRole).isValid()))
            AppendRow(miRow);
    };
    if (m_kind.hotspotKind) {
        for (int iRow = 0; iRow < pModel->rowCount(miGroup); ++iRow)
            offer(pModel->index(iRow, 0, miGroup));
    } else {
        for (int iRow = 0; iRow < pModel->rowCount(); ++iRow) {
            if (const QModelIndex miOther = pModel->index(iRow, 0); miOther != miGroup)
                offer(pModel->index(0, 0, miOther));
        }
    }
    return m_pTableModel->rowCount() > 0;
}

void CEMapAddElement::SetColorAndIcon(const QColor& color, int iIconIndex)
{
    m_color = color;
    m_iIconIndex = iIconIndex;
    int iColorIndex = 0;
    ConvertElementColor(iColorIndex, m_color, false);
    m_ui->m_pComboBoxIcon->setCurrentIndex(m_ui->m_pComboBoxIcon->findData(iIconIndex));
    m_ui->m_pcomboBoxColor->setCurrentIndex(iColorIndex);
}

bool CEMapAddElement::SetModifyElement(uint uElementID, const QString& strName)
{
    const QModelIndexList listRows = m_pTableModel->match(
        m_pTableModel->index(0, ElementColumn), ValueRole, uElementID, 1, Qt::MatchExactly);
    if (listRows.isEmpty())
        return false;

    m_modifiedRow = listRows.first().row();
    m_strElementName = strName;
    OnTableClicked(listRows.first());
    ShowModifyWidgets(true);
    m_ui->m_pTable->setCurrentIndex(listRows.first());
    m_ui->m_pEditName->setFocus();
    return true;
}

QString CEMapAddElement::GetName() const
{
    return m_ui->m_pEditName->text();
}

uint CEMapAddElement::GetElementID(int iRow) const
{
    return m_pTableModel->item(iRow, ElementColumn)->data(ValueRole).toUInt();
}

bool CEMapAddElement::IsChecked(int iRow) const
{
    return m_pTableModel->item(iRow, ElementColumn)->checkState() != Qt::Unchecked;
}

void CEMapAddElement::OnTableClicked(const QModelIndex& index)
{
    if (!m_modifiedRow || !index.isValid())
        return;
    for (int iRow = 0; iRow < m_pTableModel->rowCount(); ++iRow) {
        m_pTableModel->item(iRow, ElementColumn)
            ->setCheckState(iRow == index.row() ? Qt::Checked : Qt::Unchecked);
    }
    m_ui->m_pEditName->setText(index.row() == m_modifiedRow ? m_strElementName
                                                            : index.data().toString());
}

/// A row that is checked with the keyboard is chosen just as by a click.
void CEMapAddElement::OnItemChanged(QStandardItem* pItem)
{
    if (pItem->checkState() == Qt::Checked)
        OnTableClicked(pItem->index());
}

void CEMapAddElement::OnEditingFinished(const QModelIndex& index)
{
    m_mapElements[GetElementID(index.row())].strName =
        index.siblingAtColumn(NameColumn).data().toString();
}

void CEMapAddElement::OnComboBoxTextChanged(const QModelIndex& index)
{
    const auto chosen = [&](Column enumColumn) {
        return index.siblingAtColumn(enumColumn).data(Tesselkit::ChosenPositionRole).toInt();
    };
    ElementInfoStruct& element = m_mapElements[GetElementID(index.row())];
    element.color = ColorAt(chosen(ColorColumn));
    element.iIconIndex = m_listIconChoices.value(chosen(IconColumn)).GetData(ValueRole).toInt();
}

void CEMapAddElement::OnColorChanged(int iIndex)
{
    m_color = ColorAt(iIndex);
    if (m_modifiedRow)
        emit SingalElementColorChange(m_kind.enumDialogKind, m_color);
}

void CEMapAddElement::OnIconChanged(int iIndex)
{
    if (iIndex < 0)
        return;
    m_iIconIndex = m_ui->m_pComboBoxIcon->itemData(iIndex).toInt();
    if (m_modifiedRow)
        emit SingalElementIconChange(m_kind.enumDialogKind, m_iIconIndex);
}

void CEMapAddElement::OnElementNameChanged(const QString& strName)
{
    emit SingalElementNameChange(m_kind.enumDialogKind, strName);
}

void CEMapAddElement::OnClickedOKBtn()
{
    if (!(m_modifiedRow ? ConfirmModification() : ConfirmAddition()))
        return;

    QMap<uint, ElementInfoStruct> mapChosen;
    const auto choose = [&](int iRow) {
        mapChosen.insert(GetElementID(iRow), m_mapElements.value(GetElementID(iRow)));
    };
    for (int iRow = 0; iRow < m_pTableModel->rowCount(); ++iRow) {
        if (IsChecked(iRow))
            choose(iRow);
    }
    // The keyboard can clear the one check of a modification.
    if (m_modifiedRow && mapChosen.isEmpty())
        choose(*m_modifiedRow);
    m_mapElements = mapChosen;
    accept();
}

bool CEMapAddElement::ConfirmAddition()
{
    bool bAnyChecked = false;
    bool bAnyNameless = false;
    for (int iRow = 0; iRow < m_pTableModel->rowCount(); ++iRow) {
        if (!IsChecked(iRow))
            continue;
        bAnyChecked = true;
        bAnyNameless |= m_pTableModel->item(iRow, NameColumn)->text().trimmed().isEmpty();
    }
    if (bAnyChecked && !bAnyNameless)
        return true;

    Strativa::InformationMgr()->ShowInformationAtScreenRightBottom(
        bAnyChecked ? tr("Name cannot be empty.") : GetKindTexts().strNothingChecked, this);
    return false;
}

bool CEMapAddElement::ConfirmModification()
{
    if (!GetName().trimmed().isEmpty())
        return true;
    Tesselkit::CToolTip::ShowAtInput(m_ui->m_pEditName, tr("Name cannot be empty."));
    return false;
}

} // namespace Cartolane
