/*
 * Filters the canvas's wheel and mouse events before the view and the items see them. The wheel
 * becomes zoom steps; in edit mode with roving off, a press on the bare map sets
 * `m_ptSelectionStart`, moves stretch the band and highlight what it catches, and a release ends
 * it. `m_enumLastPress` links a press to the double-click that may follow, across a change of map.
 */
#include "Cartolane/ui/canvas/EmapView.h"

#include "Cartolane/ui/canvas/EMapElementNode.h"
#include "Cartolane/ui/canvas/EMapNode.h"
#include "ui_EmapView.h"

#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QWheelEvent>

#include <utility>

namespace Cartolane {

namespace {

/// A selection that only touches this rim of an item does not catch it.
constexpr double SelectionRim = 15;

bool IsPlainLeftButton(const QGraphicsSceneMouseEvent& event)
{
    // Ctrl with the left button is ruled out, so it neither starts a selection nor counts as a
    // double-click on the map. Shift alone does not matter.
    return event.button() == Qt::LeftButton && event.modifiers() != Qt::ControlModifier;
}

} // namespace

bool CEmapView::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The cast is valid only for scene mouse events, so it is put off until a case has checked the
    // type.
    const auto mouseEvent = [pEvent]() -> const QGraphicsSceneMouseEvent& {
        return *static_cast<QGraphicsSceneMouseEvent*>(pEvent);
    };
    // An event that is filtered out but not accepted would go on to the widgets around the map.
    const auto consume = [pEvent](bool bConsumed) {
        if (bConsumed)
            pEvent->accept();
        return bConsumed;
    };

    switch (pEvent->type()) {
    case QEvent::Wheel:
        OnWheelTurned(static_cast<QWheelEvent*>(pEvent)->angleDelta().y());
        return consume(true);
    case QEvent::GraphicsSceneMousePress:
        return consume(FilterPress(mouseEvent()));
    case QEvent::GraphicsSceneMouseMove:
        // Moves and releases are passed on even during a selection, so that an item that took the
        // press also gets the rest of the gesture.
        ExtendSelection(mouseEvent().scenePos());
        return false;
    case QEvent::GraphicsSceneMouseRelease:
        EndSelection();
        return false;
    case QEvent::GraphicsSceneMouseDoubleClick:
        return consume(FilterDoubleClick(mouseEvent()));
    default:
        return QFrame::eventFilter(pWatched, pEvent);
    }
}

void CEmapView::OnWheelTurned(int iDelta)
{
    if (iDelta == 0)
        return;
    const bool bUp = iDelta > 0;
    // Turning back drops the remainder, so the new direction starts from zero.
    if (bUp != (m_iWheelDelta > 0))
        m_iWheelDelta = 0;
    m_iWheelDelta += iDelta;
    if (qAbs(m_iWheelDelta) < QWheelEvent::DefaultDeltasPerStep)
        return;
    // A step is 120. Three turns of 50 add up to 150: one zoom step, with 30 kept for the next. A
    // single turn of 360 also gives just one step, with nothing left over.
    m_iWheelDelta %= QWheelEvent::DefaultDeltasPerStep;
    StepZoom(bUp);
}

void CEmapView::OnSetRoveOrSelect()
{
    m_bRoving = !m_bRoving;
    SetRubberBand({});
    // Icon and tooltip show the mode now in force, not the one that the next click would choose.
    m_ui->m_pBtnRoveSelect->setToolTip(m_bRoving ? tr("Roving") : tr("Rect Select"));
    m_ui->m_pBtnRoveSelect->setIcon(QIcon(m_bRoving ? ":/OvraClient/eMap/Images/eMap/Move.png"
                                                    : ":/OvraClient/eMap/Images/eMap/Choose.png"));
    m_pMapNode->SetRoving(m_bRoving);
}

bool CEmapView::FilterPress(const QGraphicsSceneMouseEvent& event)
{
    m_enumLastPress = Press::OnThisMap;
    if (!m_bEditMode || m_bRoving)
        return false;
    // The band has an area only while a drag is drawing it. A right press inside it is consumed
    // here, before the code below would clear it.
    if (event.button() == Qt::RightButton && m_pRubberBand->rect().contains(event.scenePos()))
        return true;

    // Clearing also hides the band, which `itemAt` would otherwise find on top of everything else.
    SetRubberBand({});
    const QGraphicsItem* pItem = m_pScene->itemAt(event.scenePos(), QTransform());
    if ((!pItem || pItem == m_pMapNode) && IsPlainLeftButton(event))
        m_ptSelectionStart = event.scenePos();
    return false;
}

bool CEmapView::FilterDoubleClick(const QGraphicsSceneMouseEvent& event)
{
    // Its first click has followed a hot zone: the second is not meant for what lies there now.
    if (std::exchange(m_enumLastPress, Press::None) == Press::OnEarlierMap)
        return true;
    if (!m_bEditMode)
        return false;
    // In edit mode, double-clicks with another button or with Ctrl go no further, not even to an
    // element.
    if (!IsPlainLeftButton(event))
        return true;
    if (m_pScene->itemAt(event.scenePos(), QTransform()) != m_pMapNode)
        return false;
    emit SignalEmapDBClicked();
    return true;
}

void CEmapView::ExtendSelection(const QPointF& ptScene)
{
    if (!m_ptSelectionStart)
        return;
    // Normalized so that dragging up or to the left works too.
    const QRectF rcSelection = QRectF(*m_ptSelectionStart, ptScene).normalized();
    SetRubberBand(rcSelection);

    for (QGraphicsItem* pItem : m_pScene->items()) {
        auto* pElement = qobject_cast<CEMapElementNode*>(pItem->toGraphicsObject());
        if (!pElement || !pElement->isVisible())
            continue;
        // Not `sceneBoundingRect`: it scales the item with the map, which the screen does not.
        const QRectF rcItem = pElement->GetFrameRect().translated(pElement->scenePos());
        // Set anew on each move, so an item is released when the band shrinks away from it. For a
        // frame from 100 to 160, the band has to reach past 115 or 145, depending on the side it
        // comes from. Hidden elements were skipped and keep their state.
        pElement->SetHighlight(rcSelection.intersects(rcItem - (QMarginsF() + SelectionRim)));
    }
}

void CEmapView::EndSelection()
{
    m_ptSelectionStart.reset();
    SetRubberBand({});
    // In selection mode this follows any release, so a plain click without a band is reported as
    // well.
    if (!m_bRoving)
        emit SignalRectSelectionChanged();
}

void CEmapView::SetRubberBand(const QRectF& rcScene)
{
    m_pRubberBand->setRect(rcScene);
    // `isNull` holds only when width and height are both zero, so a band dragged straight along
    // one axis still shows.
    m_pRubberBand->setVisible(!rcScene.isNull());
}

} // namespace Cartolane
