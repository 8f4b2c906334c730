#pragma once

#include "Tesselkit/TableDelegate.h"

namespace Cartolane {

/// Edits the cells that ask for it with a line edit that admits only the cell's
/// `Tesselkit::EditLengthRole` and `Tesselkit::EditPatternRole`.
class CEditValidateTableDelegate : public Tesselkit::CTableDelegate
{
    Q_OBJECT

public:
    /// Valid on a cell that asks for it.
    static constexpr int ValidatedEditRole = 1257;

    using CTableDelegate::CTableDelegate;

    QWidget* createEditor(QWidget* pParent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

} // namespace Cartolane
