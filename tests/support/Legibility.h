#pragma once

#include <QColor>
#include <QStringList>

class QWidget;

namespace Test {

/// The contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double Contrast(const QColor& first, const QColor& second);

/// Renders `window` (a window, or any widget on show) and names each visible widget whose text
/// cannot be told from what lies behind it, and each editable field that cannot be told from its
/// surroundings. The texts of a view's cells and headers, a tab bar's tabs and a text box count as
/// the widget's own; the "..." of a tool button that shows only its icon does not. A widget is
/// named by its class, object name and text.
QStringList IllegibleWidgets(QWidget& window);

} // namespace Test
