#include "Tesselkit/Label.h"

#include "Tesselkit/ToolTip.h"

#include <QHelpEvent>

namespace Tesselkit {

CLabel::CLabel(QWidget* parent) : CLabel(QString(), parent) {}

CLabel::CLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

bool CLabel::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip || toolTip().isEmpty())
        return QLabel::event(event);
    CToolTip::ShowText(static_cast<QHelpEvent*>(event)->globalPos(), toolTip(), this);
    return true;
}

} // namespace Tesselkit
