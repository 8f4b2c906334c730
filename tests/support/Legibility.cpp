/*
 * Grabs a window into one image and judges it by its pixels: the most frequent colour of a rect
 * counts as its ground, and the strongest contrast of a pixel with that ground decides whether a
 * text shows. TextRect and ItemTexts give rects in a widget's own coordinates; IllegibleWidgets
 * moves them into the window's and cuts them to the part on show. The fields that IsEditableField
 * accepts are also compared, by fill and by edge, with a ring of pixels around them.
 */
#include "support/Legibility.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

#include <cmath>

namespace Test {
namespace {

// Ordinary text needs 4.5 to be read with ease; below 3 it is lost to a tired eye.
constexpr double MinimumTextContrast = 3.0;
// A frame, or a ground a little darker or lighter than the dialog's, is enough to find a field by.
constexpr double MinimumFieldContrast = 1.1;
constexpr int Ring = 2;

// Relative luminance as WCAG defines it: the gamma of each channel is undone before the weights
// apply. The weights add up to 1, so black gives 0 and white gives 1.
double Luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
           + 0.0722 * channel(colour.blueF());
}

// Counts the pixels of `rect` that lie in the image and outside `except`. On a tie the colour that
// reached the count first wins. When no pixel is left the answer is 0, which as a colour is black.
QRgb MostCommon(const QImage& image, const QRect& rect, const QRect& except = {})
{
    QHash<QRgb, int> counts;
    QRgb best = 0;
    int bestCount = 0;
    const QRect inside = rect & image.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (except.contains(x, y))
                continue;
            const QRgb pixel = image.pixel(x, y);
            if (const int count = ++counts[pixel]; count > bestCount) {
                best = pixel;
                bestCount = count;
            }
        }
    }
    return best;
}

/// The highest contrast of any pixel of `rect` (or of its edge only) with `ground`.
double HighestContrast(const QImage& image, const QRect& rect, QColor ground, bool bEdgeOnly)
{
    // No contrast is lower than 1, so a rect without pixels answers 1, which is below both
    // minimums.
    double highest = 1;
    const QRect inside = rect & image.rect();
    // The edge is one pixel wide: a rect of 10 by 10 has a core of 8 by 8, which leaves 36 edge
    // pixels to look at.
    const QRect core = inside.adjusted(1, 1, -1, -1);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (!bEdgeOnly || !core.contains(x, y))
                highest = std::max(highest, Contrast(image.pixel(x, y), ground));
        }
    }
    return highest;
}

/// Where the widget draws its text, in its own coordinates; empty for a widget without text.
QRect TextRect(const QWidget& widget)
{
    if (const auto* pLabel = qobject_cast<const QLabel*>(&widget)) {
        if (pLabel->text().isEmpty())
            return {};
        // The style does not cut the text rect to the label, so a text longer than its label is
        // cut here.
        return widget.style()
            ->itemTextRect(widget.fontMetrics(), pLabel->contentsRect(), pLabel->alignment(), true,
                           pLabel->text())
            .intersected(widget.rect());
    }
    // This must come before the test for QAbstractButton, which a tool button also is. One without
    // an icon goes on to that test, because it draws its text even in the icon-only style.
    if (const auto* pTool = qobject_cast<const QToolButton*>(&widget);
        pTool && pTool->toolButtonStyle() == Qt::ToolButtonIconOnly && !pTool->icon().isNull())
        return {};
    if (const auto* pButton = qobject_cast<const QAbstractButton*>(&widget))
        return pButton->text().isEmpty() ? QRect() : widget.rect();
    if (const auto* pEdit = qobject_cast<const QLineEdit*>(&widget))
        return pEdit->text().isEmpty() ? QRect() : widget.rect();
    if (const auto* pCombo = qobject_cast<const QComboBox*>(&widget))
        return pCombo->currentText().isEmpty() ? QRect() : widget.rect();
    // Actions are not widgets, so a menu is judged as one area.
    if (qobject_cast<const QMenu*>(&widget))
        return widget.rect();
    return {};
}

bool IsEditableField(const QWidget& widget)
{
    // A disabled field takes no input, so it need not stand out.
    if (!widget.isEnabled())
        return false;
    if (const auto* pEdit = qobject_cast<const QLineEdit*>(&widget)) {
        // The line edit of a combo or spin box is drawn into its owner's frame.
        const QWidget* pOwner = widget.parentWidget();
        return !pEdit->isReadOnly() && !qobject_cast<const QComboBox*>(pOwner)
               && !qobject_cast<const QAbstractSpinBox*>(pOwner);
    }
    if (const auto* pCombo = qobject_cast<const QComboBox*>(&widget))
        return pCombo->isEditable();
    // Date and time editors are accepted here too, as they derive from QAbstractSpinBox.
    return qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr;
}

/// The rects of `widget`, in its own coordinates, where it draws texts that are not widgets of
/// their own: the cells of a view, the tabs of a bar, the page of a text box. Each with its text.
QList<QPair<QRect, QString>> ItemTexts(const QWidget& widget)
{
    QList<QPair<QRect, QString>> listItems;
    // A header is itself a QAbstractItemView, so it has to be caught before the branch for views.
    if (const auto* pHeader = qobject_cast<const QHeaderView*>(&widget)) {
        const QPoint ptPort = pHeader->viewport()->mapTo(&widget, QPoint());
        for (int iSection = 0; pHeader->model() && iSection < pHeader->count(); ++iSection) {
            const QString strText =
                pHeader->model()->headerData(iSection, pHeader->orientation()).toString();
            if (pHeader->isSectionHidden(iSection) || strText.isEmpty())
                continue;
            // The position already allows for scrolling and can be negative; the caller cuts off
            // what lies outside the visible part.
            const int iStart = pHeader->sectionViewportPosition(iSection);
            const int iSize = pHeader->sectionSize(iSection);
            const QRect rect = pHeader->orientation() == Qt::Horizontal
                                   ? QRect(iStart, 0, iSize, pHeader->height())
                                   : QRect(0, iStart, pHeader->width(), iSize);
            listItems << qMakePair(rect.translated(ptPort), strText);
        }
    } else if (const auto* pView = qobject_cast<const QAbstractItemView*>(&widget)) {
        const QAbstractItemModel* pModel = pView->model();
        const QRect rectPort = pView->viewport()->rect();
        const QPoint ptPort = pView->viewport()->mapTo(&widget, QPoint());
        // Rows below the first ones that show are looked at as far as the view reaches.
        QList<QModelIndex> listParents{pView->rootIndex()};
        // Walks the model breadth first from the view's root. Without a model the loop does not
        // run.
        while (pModel && !listParents.isEmpty()) {
            const QModelIndex parent = listParents.takeFirst();
            for (int iRow = 0; iRow < pModel->rowCount(parent); ++iRow) {
                for (int iColumn = 0; iColumn < pModel->columnCount(parent); ++iColumn) {
                    const QModelIndex index = pModel->index(iRow, iColumn, parent);
                    // Cells that are scrolled away, or that lie under a collapsed parent, end up
                    // with an empty rect and are skipped along with their children.
                    const QRect rect = pView->visualRect(index) & rectPort;
                    if (rect.isEmpty())
                        continue;
                    // By Qt's convention children hang on column 0, so a row is queued once and
                    // not once for each column.
                    if (iColumn == 0 && pModel->hasChildren(index))
                        listParents << index;
                    if (const QString strText = index.data().toString(); !strText.isEmpty())
                        listItems << qMakePair(rect.translated(ptPort), strText);
                }
            }
        }
    } else if (const auto* pBar = qobject_cast<const QTabBar*>(&widget)) {
        for (int iTab = 0; iTab < pBar->count(); ++iTab) {
            if (pBar->isTabVisible(iTab) && !pBar->tabText(iTab).isEmpty())
                listItems << qMakePair(pBar->tabRect(iTab), pBar->tabText(iTab));
        }
    } else if (const auto* pText = qobject_cast<const QPlainTextEdit*>(&widget)) {
        // The viewport's geometry is already in the coordinates of the text box, so it needs no
        // mapping as the cells do.
        if (!pText->toPlainText().isEmpty())
            listItems << qMakePair(pText->viewport()->geometry(), pText->toPlainText());
    } else if (const auto* pRich = qobject_cast<const QTextEdit*>(&widget)) {
        if (!pRich->toPlainText().isEmpty())
            listItems << qMakePair(pRich->viewport()->geometry(), pRich->toPlainText());
    }
    return listItems;
}

QString Describe(const QWidget& widget)
{
    QString strText;
    if (const auto* pLabel = qobject_cast<const QLabel*>(&widget))
        strText = pLabel->text();
    else if (const auto* pButton = qobject_cast<const QAbstractButton*>(&widget))
        strText = pButton->text();
    else if (const auto* pEdit = qobject_cast<const QLineEdit*>(&widget))
        strText = pEdit->text();
    else if (const auto* pCombo = qobject_cast<const QComboBox*>(&widget))
        strText = pCombo->currentText();
    // One call fills all three places, so a "%1" inside a widget's text is not taken for a place
    // to fill.
    return QString("%1 %2 \"%3\"")
        .arg(widget.metaObject()->className(), widget.objectName(), strText.left(40));
}

} // namespace

double Contrast(const QColor& first, const QColor& second)
{
    // The 0.05 comes from the WCAG formula and keeps the divisor above zero: white on black gives
    // 1.05 / 0.05 = 21. Dividing the larger by the smaller makes the order of the colours
    // irrelevant.
    const double a = Luminance(first) + 0.05;
    const double b = Luminance(second) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

QStringList IllegibleWidgets(QWidget& window)
{
    // In this format every pixel is opaque, so equal colours have equal values and are counted
    // together.
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QList<QWidget*> listWidgets = window.findChildren<QWidget*>();
    // findChildren gives descendants only; without this a menu or a single field passed as
    // `window` would not be judged itself.
    listWidgets.prepend(&window);
    QStringList listFound;
    for (const QWidget* pWidget : qAsConst(listWidgets)) {
        // A dialog can be a descendant of the window and yet a window of its own. It is not in the
        // picture, so its widgets would be measured on pixels that are not theirs.
        if (!pWidget->isVisible() || pWidget->visibleRegion().isEmpty()
            || pWidget->window() != window.window())
            continue;
        const QPoint ptOrigin = pWidget->mapTo(&window, QPoint());
        // Without this limit, a text scrolled out of its parent would be judged by whatever is
        // drawn in that place.
        const QRect rectShown = pWidget->visibleRegion().boundingRect().translated(ptOrigin);
        if (const QRect rectText = TextRect(*pWidget).translated(ptOrigin) & rectShown;
            !rectText.isEmpty()) {
            // Letters normally cover less than the space around them, so the commonest colour is
            // the ground. Grey #BBBBBB on white reaches about 1.9 and is reported; #777777 reaches
            // about 4.5 and passes.
            const QColor ground = MostCommon(shot, rectText);
            if (HighestContrast(shot, rectText, ground, false) < MinimumTextContrast)
                listFound << Describe(*pWidget) + " has unreadable text";
        }
        // Each item gets a ground of its own, since a selected row or tab may be filled
        // differently from its neighbours.
        for (const auto& [rectItem, strText] : ItemTexts(*pWidget)) {
            const QRect rectText = rectItem.translated(ptOrigin) & rectShown;
            if (!rectText.isEmpty()
                && HighestContrast(shot, rectText, MostCommon(shot, rectText), false)
                       < MinimumTextContrast)
                listFound << QString("%1 %2 \"%3\" has unreadable text")
                                 .arg(pWidget->metaObject()->className(), pWidget->objectName(),
                                      strText.left(40));
        }
        if (IsEditableField(*pWidget)) {
            const QRect rectField = pWidget->rect().translated(ptOrigin);
            // Only the ring counts, as the field itself is excepted: for a field of 100 by 20 that
            // is 104 * 24 - 100 * 20 = 496 pixels, fewer where the window ends.
            const QColor around =
                MostCommon(shot, rectField.adjusted(-Ring, -Ring, Ring, Ring), rectField);
            const QColor fill = MostCommon(shot, rectField);
            // Either sign is enough: a white field on white passes by its frame, and a frameless
            // #F0F0F0 field on white passes by its fill, at about 1.14.
            if (std::max(Contrast(fill, around), HighestContrast(shot, rectField, around, true))
                < MinimumFieldContrast)
                listFound << Describe(*pWidget) + " cannot be told from its surroundings";
        }
    }
    return listFound;
}

} // namespace Test
