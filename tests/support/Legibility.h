#pragma once

#include <QColor>
#include <QStringList>

class QWidget;

namespace Test {

/// The contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double Contrast(const QColor& first, const QColor& second);

/// Renders `window` (a window, or any widget on show) and names each visible widget whose text
/// cannot be told from what lies behind it, and each editable field that cannot be told from its
/// surroundings. A widget is named by its class, object name and text.
QStringList IllegibleWidgets(QWidget& window);

} // namespace Test
