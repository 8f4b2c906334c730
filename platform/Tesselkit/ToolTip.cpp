#include "Tesselkit/ToolTip.h"

#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace Tesselkit {

void CToolTip::ShowText(const QPoint& globalPos, const QString& text, QWidget* widget)
{
    QToolTip::showText(globalPos, Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text,
                       widget);
}

void CToolTip::ShowAtInput(QWidget* input, const QString& text)
{
    ShowText(input->mapToGlobal(QPoint()), text);
}

void CToolTip::HideText()
{
    QToolTip::hideText();
}

} // namespace Tesselkit
