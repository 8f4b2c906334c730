/*
 * Finds the page's widgets by object name and works them with clicks and mouse events. Rows and
 * items are looked up anew on each call, so a rebuilt tree or canvas leaves no stale pointer here.
 * Item clicks and drags meet in MoveMouse. The free functions at the end build handlers for
 * CModalAnswer, which runs them while the press that opened the dialog is still blocked.
 */
#include "support/MapPageDriver.h"

#include "support/ModelRows.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTreeView>

namespace Test {

namespace {

void Confirm(QWidget* pDialog)
{
    // A dialog that stays open after "OK" has refused the input. It is closed before the failure
    // is reported, because QFAIL returns at once and the blocked caller would otherwise wait on.
    ClickButton("OK")(pDialog);
    if (pDialog->isVisible()) {
        pDialog->close();
        QFAIL("The dialog refuses the input");
    }
}

} // namespace

bool CMapPageDriver::CanPress(const char* pButton) const
{
    // `pButton` must name a widget of the page.
    return Child(pButton)->isVisible() && Child(pButton)->isEnabled();
}

void CMapPageDriver::Press(const char* pButton) const
{
    QVERIFY2(CanPress(pButton), pButton);
    Child<QAbstractButton>(pButton)->click();
}

QString CMapPageDriver::Press(const char* pButton, const CModalAnswer::Handler& handler) const
{
    // The answer has to exist before the press, which returns only when a modal dialog has closed.
    const CModalAnswer answer(handler);
    Press(pButton);
    // QVERIFY2 returns without a value, which a function that answers a QString cannot do, so the
    // lambda takes that return.
    [&] { QVERIFY2(answer.WasAsked(), pButton); }();
    return answer.GetText();
}

bool CMapPageDriver::IsEditing() const
{
    // The mode is read from the button's caption, so this depends on the English text.
    return Child<QAbstractButton>("m_EditPreviewCheckBox")->text() == "Quit Edit";
}

QModelIndex CMapPageDriver::Row(const QString& strText) const
{
    return FindRow(*Child<QTreeView>("m_pGroupsTree")->model(), strText);
}

void CMapPageDriver::ClickRow(const QString& strText) const
{
    auto* pTree = Child<QTreeView>("m_pGroupsTree");
    const QModelIndex miRow = Row(strText);
    QVERIFY2(miRow.isValid(), qPrintable(strText));
    // visualRect is relative to the viewport; for a row out of view the click would miss, so the
    // row is brought into view first.
    pTree->scrollTo(miRow);
    QTest::mouseClick(pTree->viewport(), Qt::LeftButton, {}, pTree->visualRect(miRow).center());
}

QString CMapPageDriver::CurrentRow() const
{
    const QModelIndex miRow = Child<QTreeView>("m_pGroupsTree")->currentIndex();
    const QString strText = miRow.data().toString();
    return miRow.parent().isValid() ? miRow.parent().data().toString() + '/' + strText : strText;
}

QList<QGraphicsItem*> CMapPageDriver::VisibleItems() const
{
    QList<QGraphicsItem*> listItems;
    const auto* pView = Child<QGraphicsView>("m_pViewMap");
    for (QGraphicsItem* pItem : pView->items()) {
        // Items without a parent item are left out, and a hidden view has no visible items at all.
        if (pView->isVisible() && pItem->isVisible() && pItem->parentItem())
            listItems << pItem;
    }
    return listItems;
}

QStringList CMapPageDriver::Items() const
{
    QStringList listNames;
    for (const QGraphicsItem* pItem : VisibleItems())
        listNames << pItem->toolTip();
    // The view lists items by stacking order, which a test should not depend on.
    listNames.sort();
    return listNames;
}

QGraphicsItem* CMapPageDriver::Item(const QString& strName) const
{
    // When two items share a name, the topmost is found.
    for (QGraphicsItem* pItem : VisibleItems()) {
        if (pItem->toolTip() == strName)
            return pItem;
    }
    return nullptr;
}

void CMapPageDriver::ClickItem(const QString& strName, Qt::KeyboardModifiers modifiers) const
{
    MoveMouse(strName, {}, modifiers);
}

void CMapPageDriver::DoubleClickItem(const QString& strName) const
{
    ClickItem(strName);
    // Looked up again, since the first click may have changed the items.
    if (const QGraphicsItem* pItem = Item(strName)) {
        const auto* pView = Child<QGraphicsView>("m_pViewMap");
        const QPoint pt = pView->mapFromScene(pItem->scenePos() + pItem->boundingRect().center());
        QTest::mouseDClick(pView->viewport(), Qt::LeftButton, {}, pt);
        QTest::mouseRelease(pView->viewport(), Qt::LeftButton, {}, pt);
    }
}

void CMapPageDriver::DragItem(const QString& strName, const QPoint& ptBy) const
{
    MoveMouse(strName, ptBy, {});
}

void CMapPageDriver::MoveMouse(const QString& strItem, const QPoint& ptBy,
                               Qt::KeyboardModifiers modifiers) const
{
    const QGraphicsItem* pItem = Item(strItem);
    QVERIFY2(pItem, qPrintable(strItem));
    const auto* pView = Child<QGraphicsView>("m_pViewMap");
    QWidget* pViewport = pView->viewport();
    // This is the item's centre as long as the item and its parents are only shifted, not scaled
    // or turned. `ptBy` is added after the mapping, so it counts viewport pixels, not scene units.
    const QPoint ptFrom = pView->mapFromScene(pItem->scenePos() + pItem->boundingRect().center());
    const QPoint ptTo = ptFrom + ptBy;

    QTest::mousePress(pViewport, Qt::LeftButton, modifiers, ptFrom);
    // Without an offset no move is sent, and press and release make a plain click.
    if (ptTo != ptFrom) {
        // The test library's own move would carry no button.
        QMouseEvent move(QEvent::MouseMove, ptTo, pViewport->mapToGlobal(ptTo), Qt::NoButton,
                         Qt::LeftButton, modifiers);
        QApplication::sendEvent(pViewport, &move);
    }
    QTest::mouseRelease(pViewport, Qt::LeftButton, modifiers, ptTo);
}

CModalAnswer::Handler EnterMap(const QString& strName, const QString& strPath)
{
    // The texts are captured by value, because the handler runs after this function has returned.
    return [=](QWidget* pDialog) {
        if (!strName.isEmpty())
            pDialog->findChild<QLineEdit*>("m_pEditName")->setText(strName);
        // RenameElement passes no path, so the combo box is not even looked up for it.
        if (!strPath.isEmpty())
            pDialog->findChild<QComboBox*>("m_pComboPath")->setEditText(strPath);
        Confirm(pDialog);
    };
}

CModalAnswer::Handler ChooseElements(const QStringList& listRows)
{
    return [=](QWidget* pDialog) {
        QAbstractItemModel* pModel = pDialog->findChild<QAbstractItemView*>("m_pTable")->model();
        for (int iRow = 0; iRow < pModel->rowCount(); ++iRow) {
            const QModelIndex miRow = pModel->index(iRow, 0);
            // Rows are only ever ticked, never cleared, and a text that matches no row is passed
            // over.
            if (listRows.isEmpty() || listRows.contains(miRow.data().toString()))
                pModel->setData(miRow, Qt::Checked, Qt::CheckStateRole);
        }
        Confirm(pDialog);
    };
}

CModalAnswer::Handler RenameElement(const QString& strName)
{
    return EnterMap(strName);
}

} // namespace Test
