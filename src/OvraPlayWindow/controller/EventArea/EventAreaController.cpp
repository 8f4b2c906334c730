/*
 * Routes mouse input, drawing and area operations to the handler of the current area type. The
 * motion, cover and expert handlers keep their own areas and emit their own shapes, which are
 * passed on through SignalDrawRegin. Regions and lines are held by the controller itself, which
 * edits them and gives their handlers copies to draw. SetAreaRect has to come before mouse input,
 * since it supplies the frame against which positions are tested and normalised.
 */
#include "OvraPlayWindow/controller/EventArea/EventAreaController.h"

#include <QCursor>

using Type = EventAreaType;

// Both lists start with MaxAreaFigures empty figures, so a current index can designate one before
// any setter is called.
CEventAreaController::CEventAreaController(QObject* pParent)
    : QObject(pParent), m_vcRegions(MaxAreaFigures), m_vcLines(MaxAreaFigures)
{
    // Queued connections look up argument types by name, so the list is registered under the
    // spelling used in the signal.
    qRegisterMetaType<OvraPlayWindow::Shapes>("QVector<Sonavi::Sharp>");
    for (const CAreaHandler* pHandler :
         std::array<CAreaHandler*, 3>{&m_motion, &m_expert, &m_cover})
        connect(pHandler, &CAreaHandler::SignalDrawRegin, this,
                &CEventAreaController::SignalDrawRegin);
}

void CEventAreaController::SetAreaRect(const QRect& rcFrame, int iRows, int iColumns)
{
    // Each handler gets the frame whatever the type, because SetAreaType merely stores the type
    // and tells no handler.
    m_rcFrame = rcFrame;
    m_geometry = CAreaGeometry(rcFrame.size());
    m_motion.SetGrid(rcFrame, iRows, iColumns);
    m_expert.SetFrameRect(rcFrame);
    m_cover.SetBounds(rcFrame);
    m_regionHandler.SetFrameSize(rcFrame.size());
    m_lineHandler.SetFrameSize(rcFrame.size());
}

void CEventAreaController::Draw(HDC hDC) const
{
    // The atomic type is read once, so a change made by the GUI thread during a draw takes effect
    // at the next one.
    switch (m_enumType) {
    case Type::None:
        break;
    case Type::MotionGrid:
        return m_motion.Draw(hDC);
    case Type::Cover:
        return m_cover.Draw(hDC);
    case Type::EnterRegion:
        return m_regionHandler.Draw(hDC);
    case Type::TraversePlane:
        return m_lineHandler.Draw(hDC);
    case Type::MotionExpert:
        return m_expert.Draw(hDC);
    }
}

void CEventAreaController::OnMousePress(const QPoint& pt, QCursor& cursor)
{
    // Tracks the button from the calls themselves, for MoveRegion and MoveLine. It is separate
    // from m_bMousePressed, which the caller sets through SetMousePressed.
    m_bButtonDown = true;
    switch (m_enumType) {
    case Type::None:
        break;
    case Type::MotionGrid:
        cursor = Qt::ArrowCursor;
        return m_motion.OnMousePress(pt);
    case Type::Cover:
        return m_cover.OnMousePress(pt, cursor);
    case Type::EnterRegion:
        return PressRegion(pt);
    case Type::TraversePlane:
        return PressLine(pt);
    case Type::MotionExpert:
        // Counts as a change even if the press hits no rectangle.
        m_bExpertChanged = true;
        return m_expert.OnMousePress(pt);
    }
}

void CEventAreaController::OnMouseMove(const QPoint& pt, QCursor& cursor)
{
    switch (m_enumType) {
    case Type::None:
        break;
    case Type::MotionGrid:
        cursor = Qt::ArrowCursor;
        return m_motion.OnMouseMove(pt);
    case Type::Cover:
        return m_cover.OnMouseMove(pt, cursor);
    case Type::EnterRegion:
        return MoveRegion(pt);
    case Type::TraversePlane:
        return MoveLine(pt);
    case Type::MotionExpert:
        return m_expert.OnMouseMove(pt);
    }
}

void CEventAreaController::OnMouseRelease(const QPoint& pt, QCursor& cursor)
{
    m_bButtonDown = false;
    switch (m_enumType) {
    case Type::None:
        break;
    case Type::MotionGrid:
        cursor = Qt::ArrowCursor;
        return m_motion.OnMouseRelease(pt);
    case Type::Cover:
        return m_cover.OnMouseRelease(pt, cursor);
    case Type::EnterRegion:
        return ReleaseRegion(pt);
    case Type::TraversePlane:
        return ReleaseLine(pt);
    case Type::MotionExpert:
        m_bExpertChanged = true;
        return m_expert.OnMouseRelease(pt);
    }
}

void CEventAreaController::GetMotionGrid(QVector<char>& vcStates) const
{
    // With another type the caller's vector is left as it was.
    if (m_enumType == Type::MotionGrid)
        m_motion.GetGridStates(vcStates);
}

void CEventAreaController::SetMotionGrid(const QVector<char>& vcStates)
{
    if (m_enumType == Type::MotionGrid)
        m_motion.SetGridStates(vcStates);
}

QRect CEventAreaController::GetCoverArea() const
{
    return m_enumType == Type::Cover ? m_cover.GetCoverRect() : QRect();
}

void CEventAreaController::SetCoverArea(const QRect& rcCover)
{
    if (m_enumType == Type::Cover)
        m_cover.SetCoverRect(rcCover);
}

void CEventAreaController::SelectAllArea(bool bAll)
{
    if (m_enumType == Type::MotionGrid)
        m_motion.SetAllCells(bAll);
    else if (m_enumType == Type::Cover)
        m_cover.SelectAll(bAll);
}

void CEventAreaController::ClearMotionExpertAreas()
{
    if (m_enumType == Type::MotionExpert)
        m_expert.ClearAll();
}

void CEventAreaController::DeleteMotionExpertArea(int iSlot)
{
    if (m_enumType == Type::MotionExpert)
        m_expert.DeleteArea(iSlot);
}
