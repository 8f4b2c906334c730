#pragma once

#include <QFrame>

#include <memory>
#include <optional>
#include <string>

class QAbstractButton;
class QGraphicsItem;
class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsSceneMouseEvent;
class QGraphicsView;

namespace Ui {
class EmapViewFrame;
}

namespace Cartolane {

class CEMapNode;
class CEmapNavigationView;
struct EmapBriefInfo;

/// The canvas: one map with its element items, the controls that zoom and pan it, the overview, and
/// the button that returns to the host's page from which the map was opened.
class CEmapView : public QFrame
{
    Q_OBJECT

public:
    static constexpr double MinZoom = 0.2;
    static constexpr double MaxZoom = 2.0;
    /// The ratio at which a map with this stored scale is shown.
    static double ClampZoom(double dRatio);

    explicit CEmapView(QWidget* pParent = nullptr);
    ~CEmapView() override;

    /// Shows the picture at its stored scale and position. False, with the previous map still on
    /// show, when the picture cannot be read.
    bool LoadMap(const EmapBriefInfo* pInfo);
    /// The map takes the item over; its position is then in picture pixels.
    void AddItem(QGraphicsItem* pItem);
    void SetEditMode(bool bEdit);
    /// Gives up rectangle selection for good.
    void HideRoveOrSelectBtn();

    QGraphicsView* GetGraphicsView() const;
    QGraphicsScene* GetScene() const { return m_pScene; }
    CEMapNode* GetMapNode() const { return m_pMapNode; }
    double GetZoomRatio() const { return m_dZoomRatio; }

signals:
    /// A rectangle selection ended; the items that it caught are highlighted.
    void SignalRectSelectionChanged();
    /// The bare map was double-clicked in edit mode.
    void SignalEmapDBClicked();
    /// The operator changed the zoom.
    void SignalEmapScaleChanged();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    enum Direction { Left, Right, Up, Down };
    enum class Press { None, OnThisMap, OnEarlierMap };

    // EmapView.cpp: construction and the controls around the map.
    void InitScene();
    void ConnectControls();
    /// By `Direction`.
    QList<QAbstractButton*> GetPanButtons() const;
    void OnControlMap();
    void MoveMap(Direction enumDirection);
    void OnClickResizeMapBtn();
    void OnShowOrHideNavigateWnd();
    void PlaceFoldButton();
    void OnShowReturnBtn();
    void OnReturnBtnShow(const std::string& strStart);
    void OnClickReturnBtn();

    // EmapViewZoom.cpp: zoom and position.
    QSizeF GetScaledMapSize() const;
    void SetZoomRatio(double dRatio);
    void ShowZoomOnSlider();
    void StepZoom(bool bUp);
    void OnMapSizeChanged(int iValue);
    void OnClickMiddleBtn();
    void SetMapPosition(bool bNotify, double dXProportion, double dYProportion);
    void ApplyViewPosition(bool bNotify, double dX, double dY);
    void OnMapPosChanged(double dX, double dY);
    void OnNavigateMapProportionChange(double dXProportion, double dYProportion);

    // EmapViewMouse.cpp: the wheel and rectangle selection. A filter answers whether it consumed
    // the event.
    void OnWheelTurned(int iDelta);
    void OnSetRoveOrSelect();
    bool FilterPress(const QGraphicsSceneMouseEvent& event);
    bool FilterDoubleClick(const QGraphicsSceneMouseEvent& event);
    void ExtendSelection(const QPointF& ptScene);
    void EndSelection();
    void SetRubberBand(const QRectF& rcScene);

    std::unique_ptr<Ui::EmapViewFrame> m_ui;
    QGraphicsScene* m_pScene = nullptr;
    CEMapNode* m_pMapNode = nullptr;
    CEmapNavigationView* m_pNavigation = nullptr;
    QGraphicsRectItem* m_pRubberBand = nullptr;

    double m_dZoomRatio = 1.0;
    /// How far the visible part lies from the map's left and top edge, in fractions of its size.
    QPointF m_ptProportion;
    /// What the wheel has turned since its last zoom step.
    int m_iWheelDelta = 0;

    bool m_bEditMode = false;
    bool m_bRoveSelectEnabled = true;
    /// In edit mode: dragging moves the map rather than drawing a selection.
    bool m_bRoving = true;
    std::optional<QPointF> m_ptSelectionStart;
    Press m_enumLastPress = Press::None;

    std::string m_strStartPlugin;
};

} // namespace Cartolane
