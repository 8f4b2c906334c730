/*
 * Shows plain text, shortening what does not fit and giving tool tips through `CToolTip`. Both are
 * done in `event`, ahead of `QLabel`'s own handlers; whatever needs no special care goes on to the
 * base class.
 */
#include "Tesselkit/Label.h"

#include "Tesselkit/ToolTip.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>

namespace Tesselkit {

namespace {

/// Such a text ends in "...", so that half a name or number is not taken for the whole.
bool IsCutOff(const QLabel& label)
{
    return !label.wordWrap()
           && label.fontMetrics().size(0, label.text()).width() > label.contentsRect().width();
}

} // namespace

CLabel::CLabel(QWidget* parent) : CLabel(QString(), parent) {}

CLabel::CLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    // Set before the text, so that the text is at no time taken for markup.
    setTextFormat(Qt::PlainText);
    setText(text);
}

bool CLabel::event(QEvent* event)
{
    if (event->type() == QEvent::Paint && IsCutOff(*this)) {
        QPainter painter(this);
        // `QLabel`'s own painting is skipped on this path, so the frame has to be drawn here.
        drawFrame(&painter);
        style()->drawItemText(
            &painter, contentsRect(), alignment(), palette(), isEnabled(),
            fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width()),
            foregroundRole());
        return true;
    }
    if (event->type() != QEvent::ToolTip || toolTip().isEmpty())
        return QLabel::event(event);
    CToolTip::ShowText(static_cast<QHelpEvent*>(event)->globalPos(), toolTip(), this);
    return true;
}

} // namespace Tesselkit
