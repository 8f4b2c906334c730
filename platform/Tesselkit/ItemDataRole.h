#pragma once

#include <QMetaType>

namespace Tesselkit {

/// The item and header roles that the toolkit's views understand.
enum CItemDataRole : int {
    CellRole = Qt::DisplayRole,        ///< in `SignalClicked`: an ordinary cell
    CellIconRole = Qt::DecorationRole, ///< in `SignalClicked`: a cell whose icon is a button
    MarkIconRole = 358,                ///< an icon or pixmap drawn in place of the row's own
    ChoicesRole = 366,                 ///< `QList<CMultiPairData>`: the cell is edited by combo box
    ChosenPositionRole = 367,          ///< the position of the entry that the operator picked
    EditPatternRole = 376,             ///< `QRegExp` for a validated editor
    EditLengthRole = 377,              ///< length for a validated editor
    HeaderCheckBoxRole = 386,          ///< header: true for a box that checks the whole column
    ColumnKeyRole = 387,               ///< header: what the column holds, for the model's own use
    ColumnWidthRole = 388,             ///< header: the column's first width
    SortKeyRole = 396,                 ///< the value to order a cell by
    ButtonPixmapRole = 436,            ///< a pixmap that makes the cell a button
};

} // namespace Tesselkit

Q_DECLARE_METATYPE(Tesselkit::CItemDataRole)
