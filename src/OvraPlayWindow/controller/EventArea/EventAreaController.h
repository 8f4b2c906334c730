#pragma once

#include "OvraPlayWindow/controller/EventArea/CoverAreaHandler.h"
#include "OvraPlayWindow/controller/EventArea/EnterRegionHandler.h"
#include "OvraPlayWindow/controller/EventArea/MotionAreaExpertHandler.h"
#include "OvraPlayWindow/controller/EventArea/MotionAreaHandler.h"
#include "OvraPlayWindow/controller/EventArea/TraversePlaneHandler.h"

#include <atomic>

/// The editor of detection areas. The area type decides who gets the mouse and what is drawn; an
/// operation on another type's areas does nothing, and every type keeps its areas. Positions are
/// pixels of the reference frame. Only `Draw` may be called on another thread.
class CEventAreaController : public QObject
{
    Q_OBJECT

public:
    explicit CEventAreaController(QObject* pParent = nullptr);

    /// Emits nothing.
    void SetAreaType(EventAreaType enumType) { m_enumType = enumType; }
    /// The reference frame. Clears the motion grid.
    void SetAreaRect(const QRect& rcFrame, int iRows, int iColumns);
    void Draw(HDC hDC) const;

    /// Regions and lines are only moved while this is set.
    void SetMousePressed(bool bPressed) { m_bMousePressed = bPressed; }
    void OnMousePress(const QPoint& pt, QCursor& cursor);
    void OnMouseMove(const QPoint& pt, QCursor& cursor);
    void OnMouseRelease(const QPoint& pt, QCursor& cursor);

    // The motion grid and the cover area.
    void GetMotionGrid(QVector<char>& vcStates) const;
    void SetMotionGrid(const QVector<char>& vcStates);
    QRect GetCoverArea() const;
    void SetCoverArea(const QRect& rcCover);
    void ClearCoverArea() { SetCoverArea({}); }
    void SelectAllArea(bool bAll);

    // The expert rectangles.
    void ClearMotionExpertAreas();
    void DeleteMotionExpertArea(int iSlot);
    /// Emits them whatever the type.
    void RefreshMotionExpertAreas() { m_expert.Refresh(); }
    CMotionAreaExpertHandler* GetMotionExpertHandler() { return &m_expert; }
    /// Set by every press and release on them.
    bool IsMotionExpertChanged() const { return m_bExpertChanged; }
    void SetMotionExpertChanged(bool bChanged) { m_bExpertChanged = bChanged; }

    // Enter regions and traverse lines. The setters keep the first four; the getters append.
    void SetCurrentArea(int iIndex);
    void SetEditMode(AreaEditMode enumMode) { m_enumEditMode = enumMode; }
    void SetEnterRegions(const QVector<EnterRegionStruct>& vcRegions);
    /// Brings the points into the frame, and zeroes those of an empty region.
    void GetEnterRegions(QVector<EnterRegionStruct>& vcRegions);
    void SetTraverseLines(const QVector<TraverseLineStruct>& vcLines);
    void GetTraverseLines(QVector<TraverseLineStruct>& vcLines) const;
    /// Of the current line, whatever the type.
    void SetTraverseDirection(TraverseDirection enumDirection);
    /// Shapes that were emitted before stay as they are.
    void SetTraverseArrowMode(TraverseArrowMode enumMode) { m_lineHandler.SetArrowMode(enumMode); }
    void ClearCurrentArea();
    void ClearAllAreas();

signals:
    /// All that is to be drawn over the video.
    void SignalDrawRegin(QVector<Sonavi::Sharp> vsSharp);
    /// A press in `AreaEditMode::SelectAndMove` has made this region or line the current one.
    void SignalSelectAreaID(int iID);

private:
    // Null unless the current index designates one.
    EnterRegionStruct* GetCurrentRegion();
    TraverseLineStruct* GetCurrentLine();

    void PressRegion(const QPoint& pt);
    void MoveRegion(const QPoint& pt);
    void ReleaseRegion(const QPoint& pt);
    void ShowCurrentRegion();

    void PressLine(const QPoint& pt);
    void MoveLine(const QPoint& pt);
    void ReleaseLine(const QPoint& pt);
    void ShowCurrentLine();

    /// Moves all the points along with the pointer, or none if one would leave the frame.
    void DragPoints(const std::vector<AreaPoint*>& vcPoints, const QPoint& pt);

    CMotionAreaHandler m_motion;
    CCoverAreaHandler m_cover;
    CMotionAreaExpertHandler m_expert;
    CEnterRegionHandler m_regionHandler;
    CTraversePlaneHandler m_lineHandler;

    std::atomic<EventAreaType> m_enumType = EventAreaType::None;
    QRect m_rcFrame;
    CAreaGeometry m_geometry;
    bool m_bExpertChanged = false;

    QVector<EnterRegionStruct> m_vcRegions;
    QVector<TraverseLineStruct> m_vcLines;
    AreaEditMode m_enumEditMode = AreaEditMode::Draw;
    int m_iCurrentIndex = 0;
    /// Where the pointer was when a figure was last taken hold of or moved.
    AreaPoint m_pressPoint;
    bool m_bMousePressed = false;
    bool m_bButtonDown = false;
};
