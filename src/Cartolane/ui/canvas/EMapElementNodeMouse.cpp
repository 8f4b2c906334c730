#include "Cartolane/ui/canvas/EMapElementNode.h"

#include "Tesselkit/Menu.h"

#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>

#include <utility>

namespace Cartolane {

namespace {

bool IsControlHeld(const QGraphicsSceneMouseEvent& event)
{
    return event.modifiers() == Qt::ControlModifier;
}

} // namespace

void CEMapElementNode::mousePressEvent(QGraphicsSceneMouseEvent* pEvent)
{
    const bool bRight = pEvent->button() == Qt::RightButton;
    // The press that opens the menu of a multiple selection must not make this item the only one
    // selected, or the menu would never offer to delete them all.
    const bool bKeepsSelection = bRight && m_bEditMode && m_bHighlight && m_bMultiSelected;
    if ((bRight || pEvent->button() == Qt::LeftButton) && !bKeepsSelection)
        emit SignalClicked(m_iNO, m_bEditMode && IsControlHeld(*pEvent), bRight);
    QGraphicsObject::mousePressEvent(pEvent);
}

void CEMapElementNode::mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (!m_bEditMode)
        return;
    QGraphicsObject::mouseMoveEvent(pEvent);
    emit SignalDragged();
}

void CEMapElementNode::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* pEvent)
{
    if (!m_bEditMode)
        OnViewDoubleClicked();
    m_bDoubleClickSeen = m_bEditMode;
    QGraphicsObject::mouseDoubleClickEvent(pEvent);
}

void CEMapElementNode::mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent)
{
    // The gesture ends first: what follows may open a dialog, or another map.
    QGraphicsObject::mouseReleaseEvent(pEvent);
    const bool bDoubleClick = std::exchange(m_bDoubleClickSeen, false);

    if (pEvent->button() == Qt::LeftButton && !m_bEditMode) {
        if (IsOnAlarmBadge(pEvent->pos()))
            PopUpAlarmMenu();
        else
            OnViewClicked();
    }
    if (bDoubleClick && !IsControlHeld(*pEvent))
        emit SignalDBClicked();
}

void CEMapElementNode::contextMenuEvent(QGraphicsSceneContextMenuEvent* pEvent)
{
    if (!m_pView || (m_bEditMode && !m_bHighlight))
        return;
    if (!m_pContextMenu)
        m_pContextMenu = std::make_unique<Tesselkit::CMenu>();

    QMenu& menu = *m_pContextMenu;
    menu.clear();
    if (m_bEditMode) {
        if (!m_bMultiSelected)
            menu.addAction(tr("Modify"), this, &CEMapElementNode::SignalModifyNode);
        menu.addAction(tr("Delete"), this, &CEMapElementNode::SignalDeleteNode);
    } else {
        FillViewMenu(menu);
    }

    // Where the menu opens on the press, it also takes the release. We would then keep the mouse,
    // and get the next click, whichever item that is meant for.
    if (scene()->mouseGrabberItem() == this)
        ungrabMouse();
    menu.popup(pEvent->screenPos());
}

void CEMapElementNode::AddClearAlarmAction(QMenu& menu)
{
    menu.addAction(tr("Clear Alarm"), this, &CEMapElementNode::SignalClearAlarm)
        ->setEnabled(m_bAlarm);
}

void CEMapElementNode::PopUpAlarmMenu()
{
    if (const std::optional<QPoint> ptPopup = GetPopupPosition())
        m_alarmMenu.PopUp(*ptPopup);
}

} // namespace Cartolane
