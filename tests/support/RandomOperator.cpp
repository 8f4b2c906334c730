/*
 * Chooses at most one random gesture per call of Act and hands it to the input queue. Act serves
 * an open popup first, then a modal dialog, then a preview window, and otherwise the page. The
 * matching Use function rolls for a move and aims it at widgets found by their object names;
 * UseAnythingIn and UseAnyhow make the moves without an aim. Widgets are looked up anew each time,
 * and only the chosen preview is remembered between calls.
 */
#include "support/RandomOperator.h"

#include "Tesselkit/BaseDialogWithBottom.h"
#include "support/Video.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

namespace Test {

namespace {

constexpr int LongestDrag = 160;
constexpr int CheckBoxX = 12;
constexpr int RowTextX = 90;

constexpr Qt::Key Keys[] = {Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Left,      Qt::Key_Right,
                            Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,       Qt::Key_Space,
                            Qt::Key_Delete, Qt::Key_A,      Qt::Key_Backspace, Qt::Key_E,
                            Qt::Key_7,      Qt::Key_Less,   Qt::Key_Apostrophe};

// The camera button stands here twice, so it is picked 2 times in 9.
constexpr const char* EditButtons[] = {
    "m_pBtnAddCameraHotspot", "m_pBtnAddCameraHotspot", "m_pBtnAddAlarmInHotspot",
    "m_pBtnAddDoorHotspot",   "m_pBtnAddAlarmRegion",   "m_pBtnAddAlarmOutHotspot",
    "m_pBtnAddHotRegion",     "m_pBtnModify",           "m_pBtnRemove"};

bool IsUsable(const QWidget* pWidget)
{
    // Null counts as unusable, so callers can pass the result of findChild unchecked. An empty
    // widget would have no point to click.
    return pWidget && pWidget->isVisible() && pWidget->isEnabled() && !pWidget->size().isEmpty();
}

template <class Widget = QWidget>
QList<Widget*> UsableIn(const QWidget* pParent)
{
    QList<Widget*> listUsable;
    for (Widget* pChild : pParent->findChildren<Widget*>()) {
        // findChildren also descends into dialogs owned by the parent; these are windows of their
        // own and are left out.
        if (IsUsable(pChild) && pChild->window() == pParent->window())
            listUsable << pChild;
    }
    return listUsable;
}

} // namespace

// Keeps references to `random` and `input`, so both must outlive the operator.
CRandomOperator::CRandomOperator(CRandom& random, CInputQueue& input, QString strPicture)
    : m_random(random), m_input(input), m_strPicture(std::move(strPicture))
{}

void CRandomOperator::Act(QWidget* pPage)
{
    if (QWidget* pPopup = QApplication::activePopupWidget())
        return UseMenu(pPopup);
    if (QWidget* pDialog = QApplication::activeModalWidget())
        return UseDialog(pDialog);

    // Without a usable preview the choice is made at every call, otherwise about once in 8.
    // QPointer turns null when the window is destroyed, which counts as unusable.
    if (!IsUsable(m_pPreview) || m_random.OneIn(8)) {
        QList<QWidget*> listWindows;
        for (QDialog* pDialog : pPage->window()->findChildren<QDialog*>()) {
            if (pDialog->isVisible())
                listWindows << pDialog;
        }
        m_pPreview =
            listWindows.isEmpty() || m_random.OneIn(3) ? nullptr : m_random.Pick(listWindows);
        // With dialogs open, 2/3 * 1/4 = 1/6 of the choices end on a preview; the others go to the
        // page.
        if (m_pPreview && !m_random.OneIn(4))
            m_pPreview = nullptr;
    }
    if (m_pPreview)
        UsePreview(m_pPreview);
    else
        UsePage(pPage);
}

void CRandomOperator::UseMenu(QWidget* pPopup)
{
    // A popup that is not a menu, such as the list of a combo box, is clicked anywhere. The pick
    // from a menu includes its separators and disabled actions.
    const auto* pMenu = qobject_cast<QMenu*>(pPopup);
    if (m_random.OneIn(8))
        m_input.Key(pPopup, Qt::Key_Escape);
    else if (pMenu && !pMenu->isEmpty())
        m_input.Click({pMenu, pMenu->actionGeometry(m_random.Pick(pMenu->actions())).center()});
    else
        m_input.Click({pPopup, PointIn(pPopup->rect())});
}

void CRandomOperator::UseDialog(QWidget* pDialog)
{
    // These would work on the files and printers of the machine.
    if (pDialog->inherits("QFileDialog") || pDialog->inherits("QPrintDialog"))
        return m_input.Key(pDialog, Qt::Key_Escape);

    const auto* pPath = pDialog->findChild<QComboBox*>("m_pComboPath");
    auto* pTable = pDialog->findChild<QAbstractItemView*>("m_pTable");
    auto* pForm = qobject_cast<Tesselkit::CBaseDialogWithBottom*>(pDialog);
    // A branch that does not apply passes its rolls on: without a usable table, 0 to 34 try the
    // confirm button too, and if that cannot be pressed either, 0 to 64 all send Escape.
    const int iRoll = m_random.bounded(100);
    if (pPath && pPath->currentText().isEmpty()) {
        // Set directly rather than queued, so that the next call finds the path filled in and goes
        // on to the other branches. The combo box has to be editable, or lineEdit() would be null.
        pPath->lineEdit()->setText(m_strPicture);
        pDialog->findChild<QLineEdit*>("m_pEditName")->setText("Plan");
    } else if (iRoll < 35 && IsUsable(pTable)) {
        ClickRow(pTable, CheckBoxX);
    } else if (iRoll < 60 && pForm && Press(pForm->GetConfirmBtn())) {
    } else if (iRoll < 65) {
        m_input.Key(pDialog, Qt::Key_Escape);
    } else if (const auto listButtons = UsableIn<QPushButton>(pDialog);
               iRoll < 70 && !listButtons.isEmpty()) {
        Press(m_random.Pick(listButtons));
    } else {
        UseAnythingIn(pDialog);
    }
}

void CRandomOperator::UsePreview(QWidget* pDialog)
{
    // With a video, half of the moves go anywhere in the window, a quarter are right clicks on the
    // video and a quarter are any gesture on it.
    QWidget* pVideo = Video::FindSurface(*pDialog);
    if (!pVideo || m_random.OneIn(2))
        UseAnythingIn(pDialog);
    else if (m_random.OneIn(2))
        m_input.Click({pVideo, PointIn(pVideo->rect())}, Qt::RightButton);
    else
        UseAnyhow(pVideo, PointIn(pVideo->rect()));
}

void CRandomOperator::UsePage(QWidget* pPage)
{
    const auto press = [&](const char* pName) { return Press(pPage->findChild<QWidget*>(pName)); };
    const bool bEditing = IsUsable(pPage->findChild<QWidget*>("m_pFrameMapEditBtns"));
    auto* pTree = pPage->findChild<QAbstractItemView*>("m_pGroupsTree");
    // One roll serves all the ranges below. A press that fails passes its roll on: 0 to 2 then try
    // the tree, and 80 to 99 go to the canvas. While the add-map button is usable, it takes half
    // of all moves first.
    const int iRoll = m_random.bounded(100);
    if (m_random.OneIn(2) && press("m_pBtnAddMap"))
        return;
    if (iRoll < 3 && press("m_EditPreviewCheckBox"))
        return;
    if (iRoll >= 80 && bEditing && press(m_random.Pick(EditButtons)))
        return;

    if (iRoll < 8 && IsUsable(pTree))
        ClickRow(pTree, RowTextX);
    else if (iRoll < 30)
        UseAnythingIn(pPage);
    else
        UseCanvas(pPage, bEditing);
}

void CRandomOperator::UseCanvas(QWidget* pPage, bool bEditing)
{
    const auto* pView = pPage->findChild<QGraphicsView*>("m_pViewMap");
    QWidget* pViewport = pView->viewport();
    if (!IsUsable(pViewport))
        return UseAnythingIn(pPage);

    // Centres of the visible child items, as far as they lie inside the viewport; items without a
    // parent are passed over.
    QList<QPoint> listItems;
    for (const QGraphicsItem* pItem : pView->items()) {
        const QPoint pt = pView->mapFromScene(pItem->scenePos() + pItem->boundingRect().center());
        if (pItem->isVisible() && pItem->parentItem() && pViewport->rect().contains(pt))
            listItems << pt;
    }
    if (listItems.isEmpty() || m_random.OneIn(8))
        UseAnyhow(pViewport, PointIn(pViewport->rect()));
    else if (!bEditing && m_random.OneIn(4))
        m_input.DoubleClick({pViewport, m_random.Pick(listItems)});
    else
        UseAnyhow(pViewport, m_random.Pick(listItems));
}

void CRandomOperator::UseAnythingIn(QWidget* pParent)
{
    // The parent itself joins the list, so it is never empty, as Pick requires.
    const QList<QWidget*> listWidgets = UsableIn(pParent) << pParent;
    QWidget* pWidget = m_random.Pick(listWidgets);
    UseAnyhow(pWidget, PointIn(pWidget->rect()));
}

void CRandomOperator::UseAnyhow(QWidget* pWidget, const QPoint& pt)
{
    const CInputQueue::Spot spot(pWidget, pt);
    // In percent: 35 clicks, 7 with Ctrl, 10 right clicks, 8 double clicks, 18 drags, 5 wheel
    // turns and 17 keys.
    const int iRoll = m_random.bounded(100);
    if (iRoll < 35)
        m_input.Click(spot);
    else if (iRoll < 42)
        m_input.Click(spot, Qt::LeftButton, Qt::ControlModifier);
    else if (iRoll < 52)
        m_input.Click(spot, Qt::RightButton);
    else if (iRoll < 60)
        m_input.DoubleClick(spot);
    else if (iRoll < 78)
        m_input.Drag(spot, Offset());
    else if (iRoll < 83)
        m_input.Wheel(spot, m_random.OneIn(2) ? 1 : -1);
    else
        m_input.Key(pWidget, m_random.Pick(Keys));
}

void CRandomOperator::ClickRow(QAbstractItemView* pView, int iX)
{
    QList<int> listRows;
    QModelIndex miLast;
    // Probes the view every 12 pixels. A row 30 pixels high from the top answers at 0, 12 and 24,
    // and the exchange with miLast lists it only once.
    for (int iY = 0; iY < pView->viewport()->height(); iY += CheckBoxX) {
        const QModelIndex miRow = pView->indexAt({iX, iY});
        if (miRow.isValid() && miRow != std::exchange(miLast, miRow))
            listRows << pView->visualRect(miRow).center().y();
    }
    m_input.Click({pView->viewport(), {iX, listRows.isEmpty() ? 0 : m_random.Pick(listRows)}});
}

bool CRandomOperator::Press(QWidget* pButton)
{
    if (IsUsable(pButton))
        m_input.Click({pButton, pButton->rect().center()});
    // False lets the caller fall through to another move.
    return IsUsable(pButton);
}

QPoint CRandomOperator::PointIn(const QRect& rect)
{
    // bounded(n) gives 0 to n - 1, so the point stays inside. qMax avoids a bound of zero: an
    // empty rectangle yields its top left corner.
    return rect.topLeft()
           + QPoint{m_random.bounded(qMax(1, rect.width())),
                    m_random.bounded(qMax(1, rect.height()))};
}

QPoint CRandomOperator::Offset()
{
    // From -160 to 159 on each axis.
    return PointIn({-LongestDrag, -LongestDrag, 2 * LongestDrag, 2 * LongestDrag});
}

} // namespace Test
