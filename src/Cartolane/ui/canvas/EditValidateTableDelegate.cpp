/*
 * Builds the line edit for cells that carry `ValidatedEditRole` and leaves other valid cells to
 * the base delegate; the cell's own roles decide which validator, if any, the edit gets.
 */
#include "Cartolane/ui/canvas/EditValidateTableDelegate.h"

#include "Tesselkit/ItemDataRole.h"
#include "Tesselkit/RegExpValidator.h"
#include "Tesselkit/ValidateLineEdit.h"

namespace Cartolane {

QWidget* CEditValidateTableDelegate::createEditor(QWidget* pParent,
                                                  const QStyleOptionViewItem& option,
                                                  const QModelIndex& index) const
{
    if (!index.isValid())
        return nullptr;
    // Only the presence of a value counts: a stored `false` also asks for the line edit.
    if (!index.data(ValidatedEditRole).isValid())
        return CTableDelegate::createEditor(pParent, option, index);

    constexpr int AnyLength = -1;
    const QRegExp pattern = index.data(Tesselkit::EditPatternRole).toRegExp();
    const QVariant length = index.data(Tesselkit::EditLengthRole);
    const int iLength = length.isValid() ? length.toInt() : AnyLength;

    auto* pEdit = new Tesselkit::CValidateLineEdit(pParent);
    // A pattern without a length is passed on with -1; with neither, no validator is set. The edit
    // is the validator's parent and so deletes it.
    if (!pattern.isEmpty())
        pEdit->setValidator(new Tesselkit::CRegExpValidator(iLength, pattern, pEdit));
    else if (iLength != AnyLength)
        pEdit->setValidator(new Tesselkit::CRegExpValidator(iLength, pEdit));
    pEdit->setText(index.data().toString());
    return pEdit;
}

} // namespace Cartolane
