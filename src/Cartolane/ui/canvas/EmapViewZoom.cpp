#include "Cartolane/ui/canvas/EmapView.h"

#include "Cartolane/ui/canvas/EMapNode.h"
#include "Cartolane/ui/canvas/EmapNavigationView.h"
#include "ui_EmapView.h"

#include <algorithm>
#include <cmath>

namespace Cartolane {

namespace {

/// The slider's value at a zoom ratio of 1.
constexpr double SliderUnit = 50.0;
constexpr int SliderStep = 10;

/// The scaled map and the view along one axis. A map that fits is centred and cannot be moved.
struct Axis
{
    double dMap;
    double dView;

    bool Fits() const { return dMap <= dView; }
    double Centred() const { return (dView - dMap) / 2; }
    int MinPos() const { return int(Fits() ? Centred() : dView - dMap); }
    int MaxPos() const { return Fits() ? MinPos() : 0; }
    double Pos(double dWanted) const { return Fits() ? Centred() : dWanted; }
    double ProportionAt(double dPos) const { return Fits() ? 0 : std::abs(dPos) / dMap; }
    double VisibleShare() const { return Fits() ? 1 : dView / dMap; }
};

struct Axes
{
    Axes(const QSizeF& sizeMap, const QWidget* pView)
        : x{sizeMap.width(), double(pView->width())}, y{sizeMap.height(), double(pView->height())}
    {}

    Axis x;
    Axis y;
};

} // namespace

double CEmapView::ClampZoom(double dRatio)
{
    // In this order also a scale that is not a number ends within the limits.
    return dRatio >= MinZoom ? std::min(dRatio, MaxZoom) : MinZoom;
}

QSizeF CEmapView::GetScaledMapSize() const
{
    return m_pMapNode->boundingRect().size() * m_dZoomRatio;
}

void CEmapView::SetZoomRatio(double dRatio)
{
    m_dZoomRatio = ClampZoom(dRatio);
    if (GetScaledMapSize().isEmpty())
        return;
    // One update of the whole scene spares it a dirty region for each item that follows the zoom.
    // The scene tells its view only later, and forgets to if any part is painted before then.
    m_pScene->update();
    m_ui->m_pViewMap->viewport()->update();
    m_pMapNode->SetZoom(m_dZoomRatio);

    const Axes axes(GetScaledMapSize(), m_ui->m_pViewMap);
    m_pMapNode->SetMoveBounds(axes.x.MinPos(), axes.y.MinPos(), axes.x.MaxPos(), axes.y.MaxPos());
    const QSize sizeOverview = m_pNavigation->GetDefaultSize();
    m_pNavigation->SetViewRect(0, 0, sizeOverview.width() * axes.x.VisibleShare(),
                               sizeOverview.height() * axes.y.VisibleShare());
    SetMapPosition(true, m_ptProportion.x(), m_ptProportion.y());
}

void CEmapView::ShowZoomOnSlider()
{
    // A ratio that came from the slider must lead back to the same value.
    constexpr double Tolerance = 1e-4;
    const QSignalBlocker blocker(m_ui->m_pSliderMapSize);
    m_ui->m_pSliderMapSize->setValue(int(m_dZoomRatio * SliderUnit + Tolerance));
}

void CEmapView::StepZoom(bool bUp)
{
    const int iValue = m_ui->m_pSliderMapSize->value();
    const int iTarget = bUp ? iValue + SliderStep : iValue - 1;
    m_ui->m_pSliderMapSize->setValue(iTarget / SliderStep * SliderStep);
}

void CEmapView::OnMapSizeChanged(int iValue)
{
    SetZoomRatio(iValue / SliderUnit);
    emit SignalEmapScaleChanged();
}

void CEmapView::OnClickMiddleBtn()
{
    const QSizeF sizeMap = m_pMapNode->boundingRect().size();
    if (sizeMap.isEmpty())
        return;
    SetZoomRatio(std::min(float(m_ui->m_pViewMap->height()) / float(sizeMap.height()),
                          float(m_ui->m_pViewMap->width()) / float(sizeMap.width())));
    emit SignalEmapScaleChanged();
    ShowZoomOnSlider();
}

void CEmapView::SetMapPosition(bool bNotify, double dXProportion, double dYProportion)
{
    m_ptProportion = {dXProportion, dYProportion};
    const QSizeF sizeMap = GetScaledMapSize();
    const QPointF pt =
        WithoutRoundingError({-sizeMap.width() * dXProportion, -sizeMap.height() * dYProportion});
    ApplyViewPosition(bNotify, pt.x(), pt.y());
    m_pNavigation->Refresh();
}

void CEmapView::ApplyViewPosition(bool bNotify, double dX, double dY)
{
    const Axes axes(GetScaledMapSize(), m_ui->m_pViewMap);
    m_pMapNode->MoveTo(bNotify, axes.x.Pos(dX), axes.y.Pos(dY));
}

void CEmapView::OnMapPosChanged(double dX, double dY)
{
    const Axes axes(GetScaledMapSize(), m_ui->m_pViewMap);
    m_ptProportion = {axes.x.ProportionAt(dX), axes.y.ProportionAt(dY)};
    const QSize sizeOverview = m_pNavigation->GetViewSize();
    m_pNavigation->MoveViewRect(false, sizeOverview.width() * m_ptProportion.x(),
                                sizeOverview.height() * m_ptProportion.y());
}

void CEmapView::OnNavigateMapProportionChange(double dXProportion, double dYProportion)
{
    SetMapPosition(false, dXProportion, dYProportion);
}

} // namespace Cartolane
