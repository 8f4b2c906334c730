#pragma once

#include "OvraPlayWindow/controller/Draw/ZoomRegion.h"
#include "OvraPlayWindow/ui/Draw/AbstractDrawDelegate.h"

#include <QLine>
#include <QPointer>

#include <mutex>
#include <optional>

class QWheelEvent;

namespace OvraPlayWindow {

/// Lets the operator choose the part of the picture to show: by a frame dragged to the right and
/// down, or by the wheel. A click or any other drag brings the whole picture back. It consumes no
/// event.
class CDigitalZoomDelegate : public CAbstractDrawDelegate
{
    Q_OBJECT

public:
    /// As all four sides of a region.
    static constexpr float WholePicture = -1;

    using CAbstractDrawDelegate::CAbstractDrawDelegate;

    DrawType GetDrawType() const override { return DrawType::DigitalZoom; }
    bool AttachWidget(QWidget* pWidget) override;
    /// Ends a drag and asks for the whole picture.
    void DetachWidget() override;
    bool IsActive() const override { return !m_pWidget.isNull(); }
    void Refresh() override {}
    void Reset() override;
    void Draw(long lPort, HDC hDC, void* pUser) override;

    /// Where the place that is shown at `pt` lies when the whole picture is shown.
    QPoint MapToUnzoomed(const QPoint& pt) const;

signals:
    void SignalDigitalZoomChanged(bool bOpened);
    /// In fractions of the whole picture.
    void SignalDigitalZoomRegion(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void SetZoomCursor();
    void RestoreCursor();
    void DragTo(const QPointF& pt);
    void FinishDrag(const QPointF& pt);
    void EndDrag();
    void TurnWheel(const QWheelEvent& event);
    /// Refused when too little of the picture would be left.
    void Choose(const ZoomRegion& region);
    void ChooseWholePicture();
    bool IsRegionBigEnough(const ZoomRegion& region) const;
    void SetFrame(const std::optional<QLine>& frame);

    QPointer<QWidget> m_pWidget;
    /// What is shown; nothing for the whole picture.
    std::optional<ZoomRegion> m_region;
    /// Where the drag under way began.
    std::optional<QPointF> m_ptDragOrigin;

    /// Guards the frame, which the engine's thread draws. Never held while a signal is emitted.
    std::mutex m_mutex;
    /// From corner to corner, in the widget's pixels.
    std::optional<QLine> m_frame;
};

} // namespace OvraPlayWindow
