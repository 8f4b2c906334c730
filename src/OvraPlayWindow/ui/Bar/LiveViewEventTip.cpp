#include "OvraPlayWindow/ui/Bar/LiveViewEventTip.h"

#include <QPainter>
#include <QStyle>

namespace {

constexpr int MinimumHeight = 24;
constexpr int TextMargin = 3;
// Room around the text on its backing, and the rounding of the backing's corners.
constexpr int BackingPadding = 6;
constexpr qreal BackingRadius = 4;

} // namespace

CLiveViewEventTip::CLiveViewEventTip(int iMargin, QWidget* pParent)
    : CLabel(pParent), m_iMargin(iMargin)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setMinimumHeight(MinimumHeight);
    setAlignment(Qt::AlignCenter);
    setMargin(TextMargin);
    hide();
}

void CLiveViewEventTip::SetEventText(const QString& strText)
{
    m_strEventText = strText;
    if (!HasText())
        return;
    setToolTip(strText);
    AdjustGeometry();
}

void CLiveViewEventTip::ClearText()
{
    m_strEventText.clear();
    clear();
    setToolTip(QString());
    hide();
}

void CLiveViewEventTip::AdjustGeometry()
{
    ensurePolished();
    if (const QWidget* pParent = parentWidget())
        setGeometry(pParent->rect().adjusted(m_iMargin, m_iMargin, -m_iMargin, -m_iMargin));
    setText(fontMetrics().elidedText(m_strEventText, Qt::ElideRight, width() - 2 * TextMargin));
    if (!HasText())
        hide();
}

void CLiveViewEventTip::SetBacking(const QColor& colour)
{
    m_colourBacking = colour;
    update();
}

void CLiveViewEventTip::paintEvent(QPaintEvent* pEvent)
{
    if (m_colourBacking.alpha() > 0 && !text().isEmpty()) {
        const QRect rectText =
            style()->itemTextRect(fontMetrics(), contentsRect(), alignment(), true, text());
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_colourBacking);
        painter.drawRoundedRect(
            rectText
                .adjusted(-BackingPadding, -BackingPadding / 2, BackingPadding, BackingPadding / 2)
                .intersected(rect()),
            BackingRadius, BackingRadius);
    }
    CLabel::paintEvent(pEvent);
}
