#include "support/Legibility.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>

#include <cmath>

namespace Test {
namespace {

// Ordinary text needs 4.5 to be read with ease; below 3 it is lost to a tired eye.
constexpr double MinimumTextContrast = 3.0;
// A frame, or a ground a little darker or lighter than the dialog's, is enough to find a field by.
constexpr double MinimumFieldContrast = 1.1;
constexpr int Ring = 2;

double Luminance(const QColor& colour)
{
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
           + 0.0722 * channel(colour.blueF());
}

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
    double highest = 1;
    const QRect inside = rect & image.rect();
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
        return widget.style()
            ->itemTextRect(widget.fontMetrics(), pLabel->contentsRect(), pLabel->alignment(), true,
                           pLabel->text())
            .intersected(widget.rect());
    }
    if (const auto* pButton = qobject_cast<const QAbstractButton*>(&widget))
        return pButton->text().isEmpty() ? QRect() : widget.rect();
    if (const auto* pEdit = qobject_cast<const QLineEdit*>(&widget))
        return pEdit->text().isEmpty() ? QRect() : widget.rect();
    if (const auto* pCombo = qobject_cast<const QComboBox*>(&widget))
        return pCombo->currentText().isEmpty() ? QRect() : widget.rect();
    if (qobject_cast<const QMenu*>(&widget))
        return widget.rect();
    return {};
}

bool IsEditableField(const QWidget& widget)
{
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
    return qobject_cast<const QAbstractSpinBox*>(&widget) != nullptr;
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
    return QString("%1 %2 \"%3\"")
        .arg(widget.metaObject()->className(), widget.objectName(), strText.left(40));
}

} // namespace

double Contrast(const QColor& first, const QColor& second)
{
    const double a = Luminance(first) + 0.05;
    const double b = Luminance(second) + 0.05;
    return std::max(a, b) / std::min(a, b);
}

QStringList IllegibleWidgets(QWidget& window)
{
    const QImage shot = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QList<QWidget*> listWidgets = window.findChildren<QWidget*>();
    listWidgets.prepend(&window);
    QStringList listFound;
    for (const QWidget* pWidget : qAsConst(listWidgets)) {
        if (!pWidget->isVisible() || pWidget->visibleRegion().isEmpty()
            || pWidget->window() != window.window())
            continue;
        const QPoint ptOrigin = pWidget->mapTo(&window, QPoint());
        const QRect rectShown = pWidget->visibleRegion().boundingRect().translated(ptOrigin);
        if (const QRect rectText = TextRect(*pWidget).translated(ptOrigin) & rectShown;
            !rectText.isEmpty()) {
            const QColor ground = MostCommon(shot, rectText);
            if (HighestContrast(shot, rectText, ground, false) < MinimumTextContrast)
                listFound << Describe(*pWidget) + " has unreadable text";
        }
        if (IsEditableField(*pWidget)) {
            const QRect rectField = pWidget->rect().translated(ptOrigin);
            const QColor around =
                MostCommon(shot, rectField.adjusted(-Ring, -Ring, Ring, Ring), rectField);
            const QColor fill = MostCommon(shot, rectField);
            if (std::max(Contrast(fill, around), HighestContrast(shot, rectField, around, true))
                < MinimumFieldContrast)
                listFound << Describe(*pWidget) + " cannot be told from its surroundings";
        }
    }
    return listFound;
}

} // namespace Test
