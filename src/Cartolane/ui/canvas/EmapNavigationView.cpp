/*
 * Shows a small copy of the map and turns moves of the rectangle on it into fractions of the map's
 * size. `SetMap` gives the thumbnail its size, on which both the rectangle's limits and the
 * reported fractions depend, so no fraction is emitted until a picture has been set.
 */
#include "Cartolane/ui/canvas/EmapNavigationView.h"

#include "Cartolane/ui/canvas/EMapNode.h"
#include "Cartolane/ui/canvas/EMapRect.h"

#include <QGraphicsView>

namespace Cartolane {

namespace {

constexpr int SceneMargin = 2;
/// A thumbnail's pixel is the mean of this many samples each way: averaging every pixel of a large
/// plan would cost a good part of decoding it.
constexpr int SamplesPerPixel = 4;

} // namespace

CEmapNavigationView::CEmapNavigationView(QGraphicsView* pView)
    : QObject(pView),
      m_pView(pView),
      m_sizeDefault(pView->minimumSize()),
      m_pThumbnail(new CEMapNode),
      m_pViewRect(new CEMapRect(m_pThumbnail))
{
    // A map node starts out movable and open to drops; here it has to stay put, so that only the
    // rectangle moves.
    m_pThumbnail->SetRoving(false);
    m_pThumbnail->setAcceptDrops(false);

    auto* pScene = new QGraphicsScene(pView);
    pScene->addItem(m_pThumbnail);
    pScene->setSceneRect(
        pView->rect().adjusted(SceneMargin, SceneMargin, -SceneMargin, -SceneMargin));
    pView->setScene(pScene);

    connect(m_pViewRect, &CEMapRect::SignalLinkMapPosChange, this,
            &CEmapNavigationView::OnNavigateLinkMapPosChange);
}

void CEmapNavigationView::SetMap(const QPixmap& picture)
{
    if (picture.isNull())
        return;
    const QSize size = m_pView->sceneRect().size().toSize();
    // The first, unsmoothed step bounds the cost: for a scene of 200x150, a picture of 8000x6000
    // is sampled down to 800x600 and then averaged to 200x150. `boundedTo` keeps a small picture
    // from being enlarged in this step.
    const QPixmap samples = picture.scaled(picture.size().boundedTo(size * SamplesPerPixel));
    m_pThumbnail->setPixmap(samples.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_pThumbnail->SetSize(m_pView->width(), m_pView->height());
}

void CEmapNavigationView::SetViewRect(double dX, double dY, double dWidth, double dHeight)
{
    m_pViewRect->SetViewRect(dX, dY, dWidth, dHeight);
}

void CEmapNavigationView::MoveViewRect(bool bNotify, double dX, double dY)
{
    m_pViewRect->MoveTo(bNotify, dX, dY);
}

void CEmapNavigationView::Refresh()
{
    m_pView->viewport()->update();
}

QSize CEmapNavigationView::GetViewSize() const
{
    return m_pView->size();
}

void CEmapNavigationView::OnNavigateLinkMapPosChange(QPointF ptNewPos)
{
    const QSizeF size = m_pThumbnail->boundingRect().size();
    // On a thumbnail 200 wide, a corner at x 50 is reported as 0.25. The check avoids dividing by
    // zero.
    if (!size.isEmpty())
        emit SignalNavigateMapProportionChange(ptNewPos.x() / size.width(),
                                               ptNewPos.y() / size.height());
}

} // namespace Cartolane
