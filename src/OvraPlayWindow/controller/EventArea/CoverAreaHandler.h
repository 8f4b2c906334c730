#pragma once

#include "OvraPlayWindow/controller/EventArea/AreaHandler.h"

#include <array>

class QCursor;

/// Clockwise from the top-left corner.
enum class CoverHandle : int {
    None = 0,
    TopLeft = 1,
    Top = 2,
    TopRight = 3,
    Right = 4,
    BottomRight = 5,
    Bottom = 6,
    BottomLeft = 7,
    Left = 8,
};

/// The cover area: one rectangle, drawn while there is none, moved by its inside and resized by
/// its handles. The cursor shows what a drag would do.
class CCoverAreaHandler : public CAreaHandler
{
    Q_OBJECT

public:
    using CAreaHandler::CAreaHandler;

    void SetBounds(const QRect& rcBounds);
    void SetCoverRect(const QRect& rcCover);
    QRect GetCoverRect() const { return m_rcCover; }
    void ClearCover() { SetCoverRect({}); }
    /// All of the bounds, or nothing.
    void SelectAll(bool bAll) { SetCoverRect(bAll ? m_rcBounds : QRect()); }

    void OnMousePress(const QPoint& pt, QCursor& cursor);
    void OnMouseMove(const QPoint& pt, QCursor& cursor);
    void OnMouseRelease(const QPoint& pt, QCursor& cursor);
    void Draw(HDC hDC) const;

    void ClampPoint(QPoint& pt) const { pt = OvraPlayWindow::ClampInto(pt, m_rcBounds); }
    /// Cuts it to the bounds; null when no area is left.
    void ClampRect(QRect& rc) const;
    static QCursor CursorForHandle(CoverHandle enumHandle);

private:
    struct HandleKind
    {
        HandlePlace place;
        Qt::CursorShape enumCursor;
    };

    static constexpr int HandleCount = 8;

    static const HandleKind& GetKind(CoverHandle enumHandle);
    void SetDrawing(bool bDrawing);
    void RebuildHandles();
    CoverHandle FindHandle(const QPoint& pt) const;
    QCursor GetCursor(const QPoint& pt, Qt::CursorShape enumInside) const;
    void EmitCover();

    QRect m_rcBounds;
    QRect m_rcCover;
    /// In the order of `CoverHandle`; null without a cover.
    std::array<QRect, HandleCount> m_handles;

    /// Under the pointer, or being dragged.
    CoverHandle m_enumHandle = CoverHandle::None;
    bool m_bPressed = false;
    bool m_bDrawing = false;
    QPoint m_ptLast;
    /// The two corners as the drag moves them; they may have crossed.
    QRect m_rcDragged;
};
