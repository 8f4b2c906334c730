#include "Cartolane/ui/canvas/EMapElementNode.h"

#include "Cartolane/ui/canvas/ElementIcons.h"

#include <QPainter>

#include <algorithm>

namespace Cartolane {

namespace {

constexpr int MarkSize = 4;
constexpr int NamePointSize = 11;

const QFont& NameFont()
{
    static const QFont s_font = [] {
        QFont font;
        font.setBold(true);
        font.setPointSize(NamePointSize);
        return font;
    }();
    return s_font;
}

QStaticText LayOut(const QString& strText, const QFont& font)
{
    QStaticText text(strText);
    text.setTextFormat(Qt::PlainText);
    text.prepare({}, font);
    return text;
}

QRectF CentredIn(const QRect& rcArea, const QSizeF& size)
{
    QRectF rc({}, size);
    rc.moveCenter(QRectF(rcArea).center());
    return rc;
}

} // namespace

QRectF CEMapElementNode::boundingRect() const
{
    return GetFrameRect();
}

QPainterPath CEMapElementNode::shape() const
{
    const int w = m_look.size.width();
    const int h = m_look.size.height();
    QPainterPath path;
    path.addRect(QRect(0, h - TextHeight, w, TextHeight));
    path.addRect(QRect(w / 4, TextHeight / 4, w / 2, h - TextHeight / 4 - TextHeight));
    if (m_bAlarm)
        path.addRect(QRect(3 * w / 4, 0, w / 4, h / 4));
    return path;
}

// The shape is several times as wide as the icon. Without this, a click on one door's icon would
// command the neighbouring door whose blank part happens to lie on top.
bool CEMapElementNode::collidesWithPath(const QPainterPath& path,
                                        Qt::ItemSelectionMode enumMode) const
{
    if (!QGraphicsObject::collidesWithPath(path, enumMode))
        return false;

    // The scene asks for a point with a path of one pixel.
    const QRectF rcAsked = path.boundingRect();
    const bool bPoint = rcAsked.toRect().width() <= 1 && rcAsked.toRect().height() <= 1;
    if (!bPoint || !parentItem() || IsDrawnAt(rcAsked.topLeft()))
        return true;

    const QPointF ptScene = scenePos() + rcAsked.topLeft();
    const QList<QGraphicsItem*> listSiblings = parentItem()->childItems();
    return std::none_of(listSiblings.begin(), listSiblings.end(), [&](QGraphicsItem* pItem) {
        const auto* pOther = qobject_cast<CEMapElementNode*>(pItem->toGraphicsObject());
        if (!pOther || !pOther->isVisible())
            return false;
        const QPointF pt = ptScene - pOther->scenePos();
        return pOther->IsDrawnAt(pt) && pOther->contains(pt);
    });
}

bool CEMapElementNode::IsDrawnAt(const QPointF& pt) const
{
    return QRectF(GetIconRect()).contains(pt) || IsOnAlarmBadge(pt)
           || (m_nameText && CentredIn(m_look.rcName, m_nameText->size()).contains(pt));
}

bool CEMapElementNode::IsOnAlarmBadge(const QPointF& pt) const
{
    return m_bAlarm && !m_bEditMode && m_look.rcBadgeHit.contains(int(pt.x()), int(pt.y()));
}

QRect CEMapElementNode::GetIconRect() const
{
    const int w = m_look.size.width();
    const int h = m_look.size.height();
    const QPoint ptCentre(w / 2 + 1, (h - h / 4 - TextHeight) / 2 + h / 4 - 2);
    return {ptCentre - QPoint(m_icon.width() / 2, m_icon.height() / 2), m_icon.size()};
}

void CEMapElementNode::PaintElement(QPainter& painter)
{
    const QColor color = m_color.isValid() ? m_color : QColor(DefaultColor);
    if (m_bHighlight) {
        const int w = m_look.size.width();
        const int h = m_look.size.height();
        for (const int iX : {w / 4, 3 * w / 4 - MarkSize})
            for (const int iY : {h / 4, h - TextHeight - MarkSize})
                painter.fillRect(iX, iY, MarkSize, MarkSize, color);
    }
    painter.drawPixmap(GetIconRect().topLeft(), m_icon);
    painter.setPen(color);
    PaintName(painter);
}

void CEMapElementNode::PaintName(QPainter& painter)
{
    painter.setFont(NameFont());
    if (!m_nameText) {
        const int iWidth = m_look.rcName.width();
        m_nameText = LayOut(m_strName, painter.font());
        if (m_nameText->size().width() > iWidth)
            m_nameText = LayOut(painter.fontMetrics().elidedText(m_strName, Qt::ElideRight, iWidth),
                                painter.font());
    }
    painter.drawStaticText(CentredIn(m_look.rcName, m_nameText->size()).topLeft().toPoint(),
                           *m_nameText);
}

void CEMapElementNode::PaintBadge(QPainter& painter) const
{
    if (!m_bEditMode && HasBadge())
        painter.drawPixmap(m_look.ptBadge, AlarmBadge(m_bBlinkPhase));
}

} // namespace Cartolane
