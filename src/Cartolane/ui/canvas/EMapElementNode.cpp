#include "Cartolane/ui/canvas/EMapElementNode.h"

#include "Cartolane/ui/canvas/ElementIcons.h"

#include <QGraphicsView>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTextDocument>
#include <QTimerEvent>

namespace Cartolane {

namespace {

constexpr int BlinkIntervalMs = 500;

} // namespace

// The item has no cache of its own: a thousand of them would overflow Qt's pixmap cache, and
// drawing the shared icon and the laid-out name is cheaper than copying its mostly blank area.
CEMapElementNode::CEMapElementNode(const Look& look, ElementType enumType, QGraphicsView* pView,
                                   QGraphicsItem* pParent)
    : QGraphicsObject(pParent),
      m_look(look),
      m_pView(pView),
      m_enumType(enumType),
      m_strIconPath(look.IconPath(look.iDefaultIcon)),
      m_icon(SharedPixmap(m_strIconPath))
{
    setFlags(ItemIsMovable | ItemSendsGeometryChanges | ItemIgnoresTransformations);
}

CEMapElementNode::~CEMapElementNode() = default;

void CEMapElementNode::SetID(int iNO)
{
    if (iNO >= 0)
        m_iNO = iNO;
}

void CEMapElementNode::SetName(const QString& strName)
{
    if (strName == m_strName)
        return;
    m_strName = strName;
    m_nameText.reset();
    setToolTip(Qt::mightBeRichText(strName) ? Qt::convertFromPlainText(strName) : strName);
    update();
}

void CEMapElementNode::SetColor(const QColor& color)
{
    m_color = color;
    update();
}

void CEMapElementNode::SetIconIndex(int iCode)
{
    m_iIconCode = iCode;
    const QString strPath = m_look.IconPath(iCode);
    if (strPath.isEmpty() || strPath == m_strIconPath)
        return;
    m_strIconPath = strPath;
    m_icon = SharedPixmap(strPath);
    update();
}

void CEMapElementNode::SetHighlight(bool bHighlight)
{
    m_bHighlight = bHighlight;
    update();
}

void CEMapElementNode::SetEditMode(bool bEdit)
{
    m_bEditMode = bEdit;
    update();
}

void CEMapElementNode::Clear()
{
    hide();
    // A menu left open would command the next element that the item stands for.
    if (m_pContextMenu)
        m_pContextMenu->hide();
    m_nOwnID = NoID;
    m_nBoundID = NoID;
    m_nAlarmEventType = 0;
    m_bHighlight = false;
    m_bMultiSelected = false;
    m_bDoubleClickSeen = false;
    m_ptProportion.reset();
    m_saveTimer.stop();
    EndAlarm();
}

void CEMapElementNode::Place(const QPointF& ptPos)
{
    const QScopedValueRollback notSaving(m_bPositionSaving, false);
    m_saveTimer.stop();
    // An item that lies there already is told of no move, and not clamped to the new picture.
    setPos(ClampToParent(*this, m_look.size, ptPos));
    UpdateProportion();
}

void CEMapElementNode::UpdateProportion()
{
    const QGraphicsItem* pMap = parentItem();
    if (!pMap || pMap->boundingRect().isEmpty())
        return;
    const QPointF ptCentre = pos() + HalfSize(m_look.size, pMap->scale());
    m_ptProportion = QPointF(ptCentre.x() / pMap->boundingRect().width(),
                             ptCentre.y() / pMap->boundingRect().height());
}

void CEMapElementNode::OnParentItemSizeChanged(double dZoomRatio)
{
    if (!parentItem() || !m_ptProportion)
        return;
    const QRectF rcMap = parentItem()->boundingRect();
    const QPointF ptCentre(rcMap.width() * m_ptProportion->x(),
                           rcMap.height() * m_ptProportion->y());
    const QScopedValueRollback notTracking(m_bTrackProportion, false);
    setPos(WithoutRoundingError(ptCentre - HalfSize(m_look.size, dZoomRatio)));
}

void CEMapElementNode::OnSavePos()
{
    m_saveTimer.stop();
    if (m_bPositionSaving)
        EmitPosition();
}

QVariant CEMapElementNode::itemChange(GraphicsItemChange enumChange, const QVariant& value)
{
    if (enumChange == ItemPositionChange)
        return ClampToParent(*this, m_look.size, value.toPointF());
    if (enumChange == ItemPositionHasChanged) {
        if (m_bTrackProportion)
            UpdateProportion();
        if (m_bPositionSaving)
            m_saveTimer.start(SaveDelayMs, this);
    }
    return QGraphicsObject::itemChange(enumChange, value);
}

QPoint CEMapElementNode::ToGlobal(int iOffset) const
{
    return m_pView->mapToGlobal(m_pView->mapFromScene(scenePos() + QPointF(iOffset, 0)));
}

void CEMapElementNode::GetGlobalPosition(QPointF* pPos, int* pWidth, int* pHeight) const
{
    if (!parentItem())
        return;
    if (m_pView)
        *pPos = ToGlobal(m_look.size.width());
    *pWidth = m_look.size.width();
    *pHeight = m_look.size.height();
}

std::optional<QPoint> CEMapElementNode::GetPopupPosition() const
{
    if (!parentItem() || !m_pView)
        return std::nullopt;
    return ToGlobal(m_look.iPopupOffset);
}

void CEMapElementNode::BeginAlarm(const CAlarmTextMenu::Entries& entries)
{
    m_bAlarm = true;
    m_alarmMenu.SetEntries(entries);
    UpdateBlinking();
}

void CEMapElementNode::EndAlarm(const CAlarmTextMenu::Entries& entries)
{
    m_bAlarm = false;
    m_alarmMenu.Hide();
    m_alarmMenu.SetEntries(entries);
    UpdateBlinking();
}

void CEMapElementNode::UpdateBlinking()
{
    if (!HasBadge())
        m_blinkTimer.stop();
    else if (!m_blinkTimer.isActive())
        m_blinkTimer.start(BlinkIntervalMs, this);
    update();
}

void CEMapElementNode::OnAlarmOnTimer()
{
    m_bBlinkPhase = !m_bBlinkPhase;
    update();
}

void CEMapElementNode::timerEvent(QTimerEvent* pEvent)
{
    if (pEvent->timerId() == m_saveTimer.timerId())
        OnSavePos();
    else if (pEvent->timerId() == m_blinkTimer.timerId())
        OnAlarmOnTimer();
}

} // namespace Cartolane
