#pragma once

#include "Cartolane/data/Records.h"
#include "Cartolane/ui/canvas/AlarmTextMenu.h"
#include "Cartolane/ui/canvas/CanvasItem.h"

#include <QBasicTimer>
#include <QColor>
#include <QGraphicsObject>
#include <QPixmap>
#include <QStaticText>

#include <memory>
#include <optional>

class QGraphicsView;
class QMenu;

namespace Cartolane {

enum class ElementType {
    Camera = 1,
    AlarmInput = 2,
    Hotzone = 3,
    AlarmOutput = 6,
    Region = 7,
    Door = 8,
};

/// What hotspots and hot zones have in common on the canvas: an icon with a name that keeps its
/// size on the screen and its centre on the map, can be selected and dragged, and blinks in alarm.
///
/// Its position is its top-left corner in picture pixels, and so depends on the zoom. Items are
/// pooled: `Clear` makes one ready to stand for another element. GUI thread only.
class CEMapElementNode : public QGraphicsObject
{
    Q_OBJECT

public:
    static constexpr QRgb DefaultColor = qRgb(146, 189, 86);

    ~CEMapElementNode() override;

    /// The item's place in the page's pool, which its signals carry. Negative values are ignored.
    void SetID(int iNO);
    int GetID() const { return m_iNO; }
    /// The id of the hotspot or the hot zone.
    void SetOwnID(int nID) { m_nOwnID = nID; }
    int GetOwnID() const { return m_nOwnID; }
    /// The id of a hotspot's host element, or of the map that a hot zone leads to.
    void SetBoundID(int nID) { m_nBoundID = nID; }
    int GetBoundID() const { return m_nBoundID; }
    void SetElementType(ElementType enumType) { m_enumType = enumType; }
    ElementType GetElementType() const { return m_enumType; }
    /// The host's event type of the latest alarm, which decides the camera that is linked.
    void SetAlarmEventType(int nEventType) { m_nAlarmEventType = nEventType; }
    int GetAlarmEventType() const { return m_nAlarmEventType; }

    // The look. Every setter repaints.
    void SetName(const QString& strName);
    QString GetName() const { return m_strName; }
    void SetColor(const QColor& color);
    QColor GetColor() const { return m_color; }
    /// See `IconCode`. A code that has no picture for this kind of item keeps the present one.
    void SetIconIndex(int iCode);
    int GetIconIndex() const { return m_iIconCode; }
    QString GetIconPath() const { return m_strIconPath; }
    void SetHighlight(bool bHighlight);
    bool IsHighlighted() const { return m_bHighlight; }
    void SetEditMode(bool bEdit);
    bool IsEditMode() const { return m_bEditMode; }
    void SetMultiSelected(bool bMultiSelected) { m_bMultiSelected = bMultiSelected; }
    bool IsMultiSelected() const { return m_bMultiSelected; }

    /// Puts the item at its stored position, once the map has its zoom. Nothing is written back.
    void Place(const QPointF& ptPos);
    /// While it is off, as it is at first, moves are not reported for storing.
    void SetPositionSaving(bool bOn) { m_bPositionSaving = bOn; }
    /// Reports the position for storing now, rather than `SaveDelayMs` after the last move.
    void OnSavePos();
    /// Keeps the centre in its place at the map's new zoom; that counts as a move.
    void OnParentItemSizeChanged(double dZoomRatio);
    /// The screen point of the top right corner, and the size. Nothing without a parent item.
    void GetGlobalPosition(QPointF* pPos, int* pWidth, int* pHeight) const;

    bool IsInAlarm() const { return m_bAlarm; }
    bool IsBlinking() const { return m_blinkTimer.isActive(); }
    const CAlarmTextMenu::Entries& GetAlarmEntries() const { return m_alarmMenu.GetEntries(); }
    /// Shows what the element's alarm listener holds.
    virtual void SyncAlarmState() = 0;
    /// Ends the alarm, here and in the listener.
    virtual void ClearAlarm() = 0;

    /// Hides the item, closes its menus and forgets its element, an unreported move included.
    virtual void Clear();

    /// The item's own size on the screen, by which it is centred, placed and selected. What it
    /// paints may reach beyond it.
    QRectF GetFrameRect() const { return {QPointF(), m_look.size}; }
    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    /// The blank part of the shape gives way to what another item has drawn at that point.
    bool collidesWithPath(const QPainterPath& path, Qt::ItemSelectionMode enumMode) const override;

signals:
    void SignalModifyNode();
    void SignalDeleteNode();
    void SignalClearAlarm();
    /// `bCtrl` only in edit mode.
    void SignalClicked(int iNO, bool bCtrl, bool bRightBtn = false);
    /// In edit mode only.
    void SignalDBClicked();
    /// The operator has moved it, as opposed to a zoom or a load.
    void SignalDragged();

protected:
    /// What sets the kinds of item apart, in screen pixels.
    struct Look
    {
        QSize size;
        QRect rcName;
        QPoint ptBadge;
        /// Where a click opens the alarm texts.
        QRect rcBadgeHit;
        /// How far right of the item's corner its menus and windows open.
        int iPopupOffset;
        QString (*IconPath)(int iCode);
        int iDefaultIcon;
    };
    static constexpr int TextHeight = 20;

    /// `look` must outlive the item.
    CEMapElementNode(const Look& look, ElementType enumType, QGraphicsView* pView,
                     QGraphicsItem* pParent);

    virtual void EmitPosition() = 0;
    virtual void FillViewMenu(QMenu& menu) = 0;
    /// Outside edit mode: a left click beside the badge, and a double click.
    virtual void OnViewClicked() {}
    virtual void OnViewDoubleClicked() {}
    virtual bool HasBadge() const { return m_bAlarm; }

    void BeginAlarm(const CAlarmTextMenu::Entries& entries);
    void EndAlarm(const CAlarmTextMenu::Entries& entries = {});
    /// Blinks for as long as `HasBadge`.
    void UpdateBlinking();
    void PopUpAlarmMenu();
    void AddClearAlarmAction(QMenu& menu);
    /// None without a parent item or a view.
    std::optional<QPoint> GetPopupPosition() const;

    /// The selection marks, the icon and the name.
    void PaintElement(QPainter& painter);
    void PaintBadge(QPainter& painter) const;

    QVariant itemChange(GraphicsItemChange enumChange, const QVariant& value) override;
    void timerEvent(QTimerEvent* pEvent) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* pEvent) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* pEvent) override;

private:
    void OnAlarmOnTimer();
    void UpdateProportion();
    QPoint ToGlobal(int iOffset) const;
    void PaintName(QPainter& painter);
    QRect GetIconRect() const;
    bool IsOnAlarmBadge(const QPointF& pt) const;
    bool IsDrawnAt(const QPointF& pt) const;

    const Look& m_look;
    QGraphicsView* m_pView;

    int m_iNO = -1;
    int m_nOwnID = NoID;
    int m_nBoundID = NoID;
    ElementType m_enumType;
    int m_nAlarmEventType = 0;

    QString m_strName;
    /// The name as it is drawn, laid out at the first paint.
    std::optional<QStaticText> m_nameText;
    QColor m_color{DefaultColor};
    int m_iIconCode = 0;
    QString m_strIconPath;
    QPixmap m_icon;

    bool m_bEditMode = true;
    bool m_bHighlight = false;
    bool m_bMultiSelected = false;
    bool m_bDoubleClickSeen = false;
    std::unique_ptr<QMenu> m_pContextMenu;

    /// The centre in fractions of the picture's size; none while the item is not placed.
    std::optional<QPointF> m_ptProportion;
    bool m_bTrackProportion = true;
    bool m_bPositionSaving = false;
    QBasicTimer m_saveTimer;

    bool m_bAlarm = false;
    bool m_bBlinkPhase = false;
    QBasicTimer m_blinkTimer;
    CAlarmTextMenu m_alarmMenu;
};

} // namespace Cartolane
