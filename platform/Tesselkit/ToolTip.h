#pragma once

#include <QPoint>
#include <QString>

class QWidget;

namespace Tesselkit {

/// The one tool tip of the process.
class CToolTip
{
public:
    /// Shows `text`, never read as markup, at a point of the screen. Shown for a `widget` by a left
    /// press, it outlasts that click.
    static void ShowText(const QPoint& globalPos, const QString& text, QWidget* widget = nullptr);
    /// Shows `text` at the top-left corner of the input that it complains about.
    static void ShowAtInput(QWidget* input, const QString& text);
    static void HideText();
};

} // namespace Tesselkit
