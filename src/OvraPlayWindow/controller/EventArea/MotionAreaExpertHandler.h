#pragma once

#include "OvraPlayWindow/controller/EventArea/AreaHandler.h"

#include <array>
#include <optional>

/// The motion rectangles of the expert mode. A drag over empty video draws into the selected slot,
/// a drag inside the selected rectangle moves it, and the handles of the rectangle that was last
/// drawn or pressed resize it. A slot out of range is an empty one that cannot be changed.
class CMotionAreaExpertHandler : public CAreaHandler
{
    Q_OBJECT

public:
    static constexpr int SlotCount = 24;
    static constexpr int MaxAreas = 8;
    static constexpr int NoSlot = -1;

    using CAreaHandler::CAreaHandler;

    void SetFrameRect(const QRect& rcFrame);
    void ClearAll();
    void DeleteArea(int iSlot);
    /// With a negative slot selected, nothing can be drawn.
    void SelectSlot(int iSlot);
    int GetSelectedSlot() const { return m_iSelectedSlot; }
    int CountAreas() const;
    bool IsAreaValid(int iSlot) const { return HasArea(GetArea(iSlot)); }
    QRect GetArea(int iSlot) const { return IsSlot(iSlot) ? m_areas[iSlot] : QRect(); }
    /// Emits the rectangles again, without disturbing a drag.
    void Refresh();

    /// Arms the handle at `pt`, so that the next press resizes.
    void HitTestHandles(const QPoint& pt);
    void OnMousePress(const QPoint& pt);
    void OnMouseMove(const QPoint& pt);
    void OnMouseRelease(const QPoint& pt);
    void Draw(HDC hDC) const;

    /// Keeps the size, and the rectangle within `sizeLimit` from (0, 0).
    static void MoveRectWithin(QRect& rc, const QPoint& offset, const QSize& sizeLimit);

private:
    enum class Gesture { None, Drawing, Moving, Resizing };

    static const std::array<HandlePlace, 8> Handles;

    static bool IsSlot(int iSlot) { return iSlot >= 0 && iSlot < SlotCount; }
    static QRect GetHandleRect(const QRect& rc, const HandlePlace& place);
    void SetArea(int iSlot, const QRect& rc);
    void ForgetCurrent();
    void EmitAreas();

    std::array<QRect, SlotCount> m_areas;
    /// Where corners may lie: the right and the bottom edge of the frame are included.
    QRect m_rcLimit{QPoint(0, 0), QPoint(PalFrame.width(), PalFrame.height())};
    int m_iSelectedSlot = 0;
    /// The one that was last pressed or drawn, and that a gesture works on.
    int m_iCurrentSlot = NoSlot;
    std::optional<HandlePlace> m_armedHandle;
    Gesture m_enumGesture = Gesture::None;
    QPoint m_ptLast;
};
