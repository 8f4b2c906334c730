#include "Tesselkit/SearchLineEdit.h"

#include <QAction>
#include <QEvent>
#include <QPainter>

namespace Tesselkit {

namespace {

QIcon Magnifier(const QPalette& palette)
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette.text(), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawEllipse(QPoint(13, 13), 9, 9);
    painter.drawLine(20, 20, 28, 28);
    painter.end();
    return picture;
}

} // namespace

CSearchLineEdit::CSearchLineEdit(QWidget* parent)
    : QLineEdit(parent), m_pSearchAction(new QAction(Magnifier(palette()), tr("Search"), this))
{
    addAction(m_pSearchAction, TrailingPosition);
    connect(m_pSearchAction, &QAction::triggered, this, &CSearchLineEdit::SignalSearch);
    connect(this, &QLineEdit::returnPressed, this, &CSearchLineEdit::SignalSearch);
    connect(this, &QLineEdit::textChanged, this, &CSearchLineEdit::SignalFilterChanged);
}

void CSearchLineEdit::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        m_pSearchAction->setIcon(Magnifier(palette()));
    QLineEdit::changeEvent(event);
}

} // namespace Tesselkit
