/*
 * Builds the canvas's scene, wires up the controls around it and swaps one map for another. The
 * scene never scrolls to pan: the pan buttons move the map node, its elements follow as children,
 * and the node's `SignalPosChanged` comes back to `OnMapPosChanged`. Zoom buttons end in
 * `StepZoom`, and the overview answers through `OnNavigateMapProportionChange`. `LoadMap` reads
 * the picture before it changes any state, then sets picture, zoom and position in that order.
 */
#include "Cartolane/ui/canvas/EmapView.h"

#include "Cartolane/data/EmapInfos.h"
#include "Cartolane/ui/canvas/EMapNode.h"
#include "Cartolane/ui/canvas/EmapNavigationView.h"
#include "Cartolane/ui/canvas/MapPicture.h"
#include "Strativa/PublicClientController.h"
#include "Tesselkit/Text.h"
#include "ui_EmapView.h"

#include <QGraphicsRectItem>

namespace Cartolane {

namespace {

constexpr int PanStep = 10;
constexpr double RubberBandOpacity = 0.3;
// The map node keeps the default z value of 0 and its children stack with it, so the band is drawn
// above them.
constexpr double RubberBandZ = 65535;
/// The page lays its history button over the top right corner; this is its width and margin.
constexpr int HistoryButtonRoom = 61;

constexpr char AlarmPlugin[] = "DealAlarmPlugin";
constexpr char StatusMonitorPlugin[] = "AccessStatusMontorPlugin";

constexpr char FoldStyle[] =
    "border-image: url(:/OvraClient/eMap/Images/eMap/HideNavigation.png); border:none;";
constexpr char UnfoldStyle[] =
    "border-image: url(:/OvraClient/eMap/Images/eMap/ShowNavigation.png); border:none;";

} // namespace

CEmapView::CEmapView(QWidget* pParent)
    : QFrame(pParent), m_ui(std::make_unique<Ui::EmapViewFrame>())
{
    // Has to run first: all that follows reaches the widgets through `m_ui`.
    m_ui->setupUi(this);
    m_ui->m_pBtnReturn->setToolTip(tr("Return"));
    m_ui->m_pBtnReturn->hide();
    // Even empty, the frame would keep the mouse from the map below it.
    m_ui->m_pFrameReturn->hide();
    InitScene();
    ConnectControls();
}

// Defined here because the header only declares `Ui::EmapViewFrame`, and the `unique_ptr` needs
// the complete type to delete it.
CEmapView::~CEmapView() = default;

void CEmapView::InitScene()
{
    m_pScene = new QGraphicsScene(m_ui->m_pViewMap);
    // Every pan moves every item, so an index would be rebuilt for each frame.
    m_pScene->setItemIndexMethod(QGraphicsScene::NoIndex);
    // Two filters are needed: the scene receives the translated mouse events in scene coordinates,
    // while the wheel is caught at the viewport, before the view can scroll with it.
    m_pScene->installEventFilter(this);
    m_ui->m_pViewMap->setScene(m_pScene);
    m_ui->m_pViewMap->viewport()->installEventFilter(this);

    m_pMapNode = new CEMapNode;
    m_pScene->addItem(m_pMapNode);
    connect(m_pMapNode, &CEMapNode::SignalPosChanged, this, &CEmapView::OnMapPosChanged);

    m_pNavigation = new CEmapNavigationView(m_ui->m_pViewNavigationMap);
    connect(m_pNavigation, &CEmapNavigationView::SignalNavigateMapProportionChange, this,
            &CEmapView::OnNavigateMapProportionChange);

    // The band has no parent item, so its rectangle is in scene coordinates and neither moves nor
    // scales with the map.
    m_pRubberBand = m_pScene->addRect({}, QPen(Qt::blue), Qt::blue);
    m_pRubberBand->setOpacity(RubberBandOpacity);
    m_pRubberBand->setZValue(RubberBandZ);
    m_pRubberBand->hide();
}

void CEmapView::ConnectControls()
{
    const auto onClick = [this](QAbstractButton* pButton, auto slot) {
        connect(pButton, &QAbstractButton::clicked, this, slot);
    };
    for (QAbstractButton* pButton : GetPanButtons())
        onClick(pButton, &CEmapView::OnControlMap);
    onClick(m_ui->m_pBtnMapEnlarge, &CEmapView::OnClickResizeMapBtn);
    onClick(m_ui->m_pBtnMapReduce, &CEmapView::OnClickResizeMapBtn);
    onClick(m_ui->m_pBtnMiddle, &CEmapView::OnClickMiddleBtn);
    onClick(m_ui->m_pBtnRoveSelect, &CEmapView::OnSetRoveOrSelect);
    onClick(m_ui->m_pBtnHideShow, &CEmapView::OnShowOrHideNavigateWnd);
    onClick(m_ui->m_pBtnReturn, &CEmapView::OnClickReturnBtn);
    connect(m_ui->m_pSliderMapSize, &QSlider::valueChanged, this, &CEmapView::OnMapSizeChanged);

    using Strativa::CPublicClientController;
    connect(Strativa::ClientController(), &CPublicClientController::SignalShowReturnBtn, this,
            &CEmapView::OnShowReturnBtn);
    connect(Strativa::ClientController(), &CPublicClientController::SignalShowFrame, this,
            &CEmapView::OnReturnBtnShow);
}

QGraphicsView* CEmapView::GetGraphicsView() const
{
    return m_ui->m_pViewMap;
}

bool CEmapView::LoadMap(const EmapBriefInfo* pInfo)
{
    if (!pInfo)
        return false;
    const QPixmap picture =
        QPixmap::fromImage(ReadMapPicture(Tesselkit::ConvertToUnicode(pInfo->MapFilePath)));
    // Nothing has been touched up to here, which is what leaves the previous map on show after a
    // failed read.
    if (picture.isNull())
        return false;

    m_pMapNode->SetPositionSaving(false);
    m_pMapNode->SetSize(picture.width(), picture.height());
    m_pMapNode->setPixmap(picture);
    m_pNavigation->SetMap(picture);

    SetZoomRatio(pInfo->Scale);
    ShowZoomOnSlider();
    ApplyViewPosition(false, pInfo->ViewXPos, pInfo->ViewYPos);
    // The move above is asked not to notify, so the handler is run once by hand. This also covers
    // a map whose position equals the previous one, where `setPos` would report no change.
    OnMapPosChanged(m_pMapNode->x(), m_pMapNode->y());

    m_pMapNode->SetPositionSaving(true);
    SetRubberBand({});
    // If a click loaded this map, its second click arrives as a double-click meant for the old
    // one; `FilterDoubleClick` swallows it on seeing this value. A fresh press sets `OnThisMap`
    // again.
    if (m_enumLastPress == Press::OnThisMap)
        m_enumLastPress = Press::OnEarlierMap;
    return true;
}

void CEmapView::AddItem(QGraphicsItem* pItem)
{
    if (pItem)
        pItem->setParentItem(m_pMapNode);
}

void CEmapView::SetEditMode(bool bEdit)
{
    m_bEditMode = bEdit;
    m_pMapNode->SetEditMode(bEdit);
    if (!m_bRoveSelectEnabled)
        return;
    // Outside edit mode the map can be dragged whatever the button last chose. The choice stays in
    // `m_bRoving`: with selection chosen, entering edit mode stops dragging and leaving it allows
    // dragging again.
    m_pMapNode->SetRoving(!bEdit || m_bRoving);
    if (m_bRoving)
        SetRubberBand({});
    m_ui->m_pBtnRoveSelect->setVisible(bEdit);
}

void CEmapView::HideRoveOrSelectBtn()
{
    // With this off, `SetEditMode` returns before it would show the button again.
    m_bRoveSelectEnabled = false;
    m_ui->m_pBtnRoveSelect->hide();
}

void CEmapView::resizeEvent(QResizeEvent* pEvent)
{
    QFrame::resizeEvent(pEvent);
    m_ui->m_pViewMap->setGeometry(rect());
    m_ui->m_pFrameOperate->move(width() - m_ui->m_pFrameOperate->width(),
                                height() - m_ui->m_pFrameOperate->height());
    m_ui->m_pFrameReturn->move(width() - HistoryButtonRoom - m_ui->m_pFrameReturn->width(), 0);
    // Reads the overview's new place, so it must follow the move above.
    PlaceFoldButton();
    // The scene is kept as large as the canvas, which leaves the view nothing to scroll.
    m_pScene->setSceneRect(rect());
    SetZoomRatio(m_dZoomRatio);
}

QList<QAbstractButton*> CEmapView::GetPanButtons() const
{
    // The order must match `Direction`, as `OnControlMap` turns the index into one.
    return {m_ui->m_pBtnMapLeft, m_ui->m_pBtnMapRight, m_ui->m_pBtnMapUp, m_ui->m_pBtnMapDown};
}

void CEmapView::OnControlMap()
{
    // Works only as a slot of these four buttons: for any other sender `indexOf` gives -1, which
    // is no index into the steps of `MoveMap`.
    MoveMap(Direction(GetPanButtons().indexOf(static_cast<QAbstractButton*>(sender()))));
}

void CEmapView::MoveMap(Direction enumDirection)
{
    // The view looks that way, so the map goes the other.
    constexpr QPointF Steps[] = {{PanStep, 0}, {-PanStep, 0}, {0, PanStep}, {0, -PanStep}};
    // A plain `setPos` is still clamped to the map's bounds and notifies, so a step at the edge
    // goes no further. `Left` adds 10 to x.
    m_pMapNode->setPos(m_pMapNode->pos() + Steps[enumDirection]);
}

void CEmapView::OnClickResizeMapBtn()
{
    StepZoom(sender() == m_ui->m_pBtnMapEnlarge);
}

void CEmapView::OnShowOrHideNavigateWnd()
{
    // `isHidden` tells whether the frame itself was hidden; `isVisible` would also be false while
    // the canvas is not on show.
    const bool bShow = m_ui->m_pFrameOperate->isHidden();
    m_ui->m_pFrameOperate->setVisible(bShow);
    m_ui->m_pBtnHideShow->setStyleSheet(bShow ? FoldStyle : UnfoldStyle);
    PlaceFoldButton();
}

void CEmapView::PlaceFoldButton()
{
    const QWidget* pOverview = m_ui->m_pFrameOperate;
    QWidget* pButton = m_ui->m_pBtnHideShow;
    // On a canvas 1000 wide with the overview at x 800, a button 20 wide goes to 780; with the
    // overview folded away it goes to 980. The hidden frame keeps its geometry, so the height
    // stays the same.
    const int iRight = pOverview->isHidden() ? width() : pOverview->x();
    pButton->move(iRight - pButton->width(),
                  pOverview->y() + (pOverview->height() - pButton->height()) / 2);
}

void CEmapView::OnShowReturnBtn()
{
    m_ui->m_pBtnReturn->show();
    m_ui->m_pFrameReturn->show();
}

void CEmapView::OnReturnBtnShow(const std::string& strStart)
{
    m_strStartPlugin = strStart;
}

void CEmapView::OnClickReturnBtn()
{
    m_ui->m_pBtnReturn->hide();
    m_ui->m_pFrameReturn->hide();
    // The name was stored by `OnReturnBtnShow`. With another name, or none yet, the click only
    // hides the button.
    if (m_strStartPlugin == AlarmPlugin)
        Strativa::ClientController()->ShowDealAlarmFrame();
    else if (m_strStartPlugin == StatusMonitorPlugin)
        Strativa::ClientController()->ShowStatusMonitorFrame();
}

} // namespace Cartolane
