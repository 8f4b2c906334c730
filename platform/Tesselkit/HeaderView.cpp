/*
 * Draws a check box into marked header sections and lets a click on it set the whole column. The
 * box has no state of its own: painting and clicking both work it out from the model's top-level
 * rows, so any change of data or rows repaints the header. Painting and hit testing share one
 * rectangle, which keeps the clickable area on the box that is seen.
 */
#include "Tesselkit/HeaderView.h"

#include "Tesselkit/ItemDataRole.h"

#include <QMouseEvent>
#include <QPainter>

namespace Tesselkit {

namespace {

constexpr int CheckBoxMargin = 3;

} // namespace

CHeaderView::CHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent)
{
    setStretchLastSection(true);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMinimumSectionSize(20);
}

void CHeaderView::setModel(QAbstractItemModel* newModel)
{
    // Drops just the repaint connections made below, which have the viewport as receiver. The base
    // class looks after its own, whose receiver is the header.
    if (model())
        model()->disconnect(viewport());
    QHeaderView::setModel(newModel);
    if (!newModel)
        return;
    const auto repaint = qOverload<>(&QWidget::update);
    connect(newModel, &QAbstractItemModel::dataChanged, viewport(), repaint);
    connect(newModel, &QAbstractItemModel::rowsInserted, viewport(), repaint);
    connect(newModel, &QAbstractItemModel::rowsRemoved, viewport(), repaint);
}

void CHeaderView::paintSection(QPainter* painter, const QRect& rect, int section) const
{
    if (!HasCheckBox(section)) {
        QHeaderView::paintSection(painter, rect, section);
        return;
    }

    QStyleOptionHeader header;
    initStyleOption(&header);
    header.rect = rect;
    header.section = section;
    style()->drawControl(QStyle::CE_HeaderSection, &header, painter, this);

    QStyleOptionViewItem box;
    box.initFrom(this);
    box.rect = CheckBoxRect(section);
    const Qt::CheckState state = ColumnState(section);
    box.state |= state == Qt::Checked     ? QStyle::State_On
                 : state == Qt::Unchecked ? QStyle::State_Off
                                          : QStyle::State_NoChange;
    // Drawn for the view, so that the skin gives it the look of the boxes below it.
    style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, parentWidget());

    // The label starts clear of the box: with a box 13 pixels wide in a section at 0, the box
    // covers 3 to 15 and the text begins at 21.
    header.rect.setLeft(box.rect.right() + 2 * CheckBoxMargin);
    header.text = model()->headerData(section, Qt::Horizontal).toString();
    header.textAlignment = defaultAlignment();
    style()->drawControl(QStyle::CE_HeaderLabel, &header, painter, this);
}

void CHeaderView::mousePressEvent(QMouseEvent* event)
{
    const int section = logicalIndexAt(event->pos());
    if (event->button() != Qt::LeftButton || !HasCheckBox(section)
        || !CheckBoxRect(section).contains(event->pos())) {
        QHeaderView::mousePressEvent(event);
        return;
    }

    // Taken once before the loop, as each write changes what `ColumnState` would answer. A partly
    // checked column becomes fully checked, and a second click clears it.
    const Qt::CheckState state = ColumnState(section) == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    for (int row = 0; row < model()->rowCount(); ++row)
        model()->setData(model()->index(row, section), state, Qt::CheckStateRole);
}

bool CHeaderView::HasCheckBox(int section) const
{
    return model() && model()->headerData(section, Qt::Horizontal, HeaderCheckBoxRole).toBool();
}

QRect CHeaderView::CheckBoxRect(int section) const
{
    const int side = style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, parentWidget());
    return {sectionViewportPosition(section) + CheckBoxMargin, (height() - side) / 2, side, side};
}

Qt::CheckState CHeaderView::ColumnState(int section) const
{
    const int rows = model()->rowCount();
    int checked = 0;
    // Through `toBool`, a partly checked cell counts as checked.
    for (int row = 0; row < rows; ++row)
        checked += model()->index(row, section).data(Qt::CheckStateRole).toBool();
    // Tested before the comparison with `rows`, so that a column without rows shows an empty box
    // rather than a checked one. With 2 of 3 rows checked the answer is `PartiallyChecked`.
    if (checked == 0)
        return Qt::Unchecked;
    return checked == rows ? Qt::Checked : Qt::PartiallyChecked;
}

} // namespace Tesselkit
