#pragma once

#include <QObject>
#include <QPointF>
#include <QSize>

class QGraphicsView;
class QPixmap;

namespace Cartolane {

class CEMapNode;
class CEMapRect;

/// Fills a graphics view, which owns it, with the overview: a thumbnail of the map and the
/// rectangle of its visible part.
class CEmapNavigationView : public QObject
{
    Q_OBJECT

public:
    explicit CEmapNavigationView(QGraphicsView* pView);

    /// Takes the picture that the canvas has decoded already. A null picture changes nothing.
    void SetMap(const QPixmap& picture);
    void SetViewRect(double dX, double dY, double dWidth, double dHeight);
    void MoveViewRect(bool bNotify, double dX, double dY);
    void Refresh();

    QSize GetViewSize() const;
    QSize GetDefaultSize() const { return m_sizeDefault; }

signals:
    /// The rectangle's top-left corner moved to these fractions of the map's size.
    void SignalNavigateMapProportionChange(double dXProportion, double dYProportion);

private:
    void OnNavigateLinkMapPosChange(QPointF ptNewPos);

    QGraphicsView* m_pView;
    QSize m_sizeDefault;
    CEMapNode* m_pThumbnail;
    CEMapRect* m_pViewRect;
};

} // namespace Cartolane
