#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"

#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

namespace {

/// On the data of a drag that a cell started: that cell's index.
constexpr char DragFromProperty[] = "CStreamPlayWindowDragFrom";

void AcceptMove(QDropEvent* pEvent)
{
    pEvent->setDropAction(Qt::MoveAction);
    pEvent->accept();
}

} // namespace

void CStreamPlayWindow::StartDrag()
{
    m_ptPress = {};
    auto* pData = new QMimeData;
    pData->setProperty(DragFromProperty, m_iWindowIndex);
    auto* pDrag = new QDrag(this);
    pDrag->setMimeData(pData);
    pDrag->setPixmap(QPixmap(":/OvraClient/Tree/Images/Public/Control/Tree/Camera.png"));
    pDrag->exec(Qt::MoveAction);
}

bool CStreamPlayWindow::IsAcceptedDragSource(QObject* pSource) const
{
    if (const auto* pCell = qobject_cast<CStreamPlayWindow*>(pSource))
        return pCell != this && pCell->m_iDragGroup == m_iDragGroup;
    return m_listDragSources.contains(pSource);
}

void CStreamPlayWindow::dragEnterEvent(QDragEnterEvent* pEvent)
{
    if (IsAcceptedDragSource(pEvent->source()))
        AcceptMove(pEvent);
}

void CStreamPlayWindow::dragMoveEvent(QDragMoveEvent* pEvent)
{
    if (pEvent->source() != this)
        AcceptMove(pEvent);
}

void CStreamPlayWindow::dropEvent(QDropEvent* pEvent)
{
    if (!IsAcceptedDragSource(pEvent->source()))
        return;
    const QVariant from = pEvent->mimeData()->property(DragFromProperty);
    if (from.isValid()) {
        emit SignalExchangePlayWindow(from.toInt(), m_iWindowIndex);
    } else {
        emit SignalDropEvent(pEvent);
        SetSelected(true);
    }
    AcceptMove(pEvent);
}
