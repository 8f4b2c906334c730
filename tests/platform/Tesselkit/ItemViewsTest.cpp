/*
 * Operates the item views, the dialog and the location widgets with simulated mouse and key input
 * and checks what reaches the model and which signals are sent. Several tests depend on order: a
 * value has to be in the model before its signal, and an open editor has to commit before the OK
 * handler runs. Others delete rows from inside a signal handler or change the selection apart from
 * the current row. Small helpers supply the sample rows and click the middle of a cell.
 */
#include "Tesselkit/BaseDialogWithBottom.h"
#include "Tesselkit/FilterViewContainer.h"
#include "Tesselkit/LocationComboBox.h"
#include "Tesselkit/LocationViewWidget.h"
#include "Tesselkit/MultiPairData.h"
#include "Tesselkit/StandardItem.h"
#include "Tesselkit/TableWidget.h"
#include "Tesselkit/TreeView.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

using namespace Tesselkit;

namespace {

void Click(QAbstractItemView& view, const QModelIndex& index)
{
    // visualRect() is in viewport coordinates, so the click has to go to the viewport and not to
    // the view itself.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(index).center());
}

/// Two rows of a check box, a name and a colour choice, in a dialog.
struct TableDialog
{
    enum Column { Check, Name, Colour };

    TableDialog()
    {
        QList<CMultiPairData> colours;
        for (const char* name : {"Green", "Red"}) {
            colours.append(CMultiPairData());
            colours.last().SetData(Qt::DisplayRole, name);
            // The size is read after the append, so the stored values count from 1: Green gets 1
            // and Red 2, while their positions in the list are 0 and 1.
            colours.last().SetData(Qt::UserRole, colours.size());
        }
        for (int row = 0; row < 2; ++row) {
            model.appendRow(
                {new CStandardItem, new QStandardItem("name"), new QStandardItem("Green")});
            model.item(row, Check)->setCheckable(true);
            model.item(row, Colour)->setData(QVariant::fromValue(colours), ChoicesRole);
        }
        model.setHeaderData(Check, Qt::Horizontal, true, HeaderCheckBoxRole);
        // The column width travels with the model's header data. OpenEditorCommitsBeforeOk reads
        // the 160 back from the view.
        model.setHeaderData(Name, Qt::Horizontal, 160, ColumnWidthRole);
        view.setModel(&model);
        dialog.SetContentWnd(&view);
        dialog.resize(500, 300);
        dialog.show();
    }

    QStandardItemModel model;
    CBaseDialogWithBottom dialog;
    // Declared last and so destroyed first. A dialog deletes the child widgets it still has, which
    // must not happen to a view that is a plain member.
    CTableView view;
};

void FillGroups(QStandardItemModel& model)
{
    for (const char* name : {"Office", "Yard"}) {
        auto* group = new QStandardItem(name);
        // Both groups have children with the same names, so a row can be told apart only by its
        // parent.
        group->appendRows({new QStandardItem("Front door"), new QStandardItem("Gate")});
        model.appendRow(group);
    }
}

} // namespace

class CItemViewsTest : public QObject
{
    Q_OBJECT

private slots:
    void PickedChoiceIsInTheModelWhenSignalled()
    {
        TableDialog table;
        const QModelIndex cell = table.model.index(1, TableDialog::Colour);
        QVariantList seen;
        // Reads the cell inside the handler, so the list shows what the model held at the moment
        // of the signal.
        connect(&table.view, &CTableView::SignalComboBoxTextChanged, [&](const QModelIndex& index) {
            seen << index.data() << index.data(Qt::UserRole) << index.data(ChosenPositionRole);
        });

        Click(table.view, cell);
        auto* box = table.view.findChild<QComboBox*>();
        QVERIFY(box);
        // Closing the list without picking anything must not count as a choice.
        box->hidePopup();
        QVERIFY(seen.isEmpty());
        QTest::keyClick(box, Qt::Key_Down);

        // One step down from Green gives Red: value 2 at position 1. Exactly three entries also
        // mean that the signal came once.
        QCOMPARE(seen, (QVariantList{"Red", 2, 1}));
        QCOMPARE(box->currentText(), "Red");
        QCOMPARE(cell.data().toString(), "Red");
    }

    void OpenEditorCommitsBeforeOk()
    {
        TableDialog table;
        QCOMPARE(table.view.columnWidth(TableDialog::Name), 160);
        QStringList order;
        connect(&table.view, &CTableView::SignalEditingFinished,
                [&](const QModelIndex& index) { order << index.data().toString(); });
        // The handler given here takes the place of closing the dialog, which is why the dialog is
        // still visible at the end.
        table.dialog.ReConnect(table.dialog.GetConfirmBtn(), this, [&] { order << "OK"; });

        Click(table.view, table.model.index(0, TableDialog::Name));
        QTest::keyClicks(table.view.findChild<QLineEdit*>(), "typed");
        // click() does not move the focus, so the editor cannot be committed by losing it. The
        // text has to be committed before the OK handler is called.
        table.dialog.GetConfirmBtn()->click();

        QCOMPARE(order, (QStringList{"typed", "OK"}));
        QVERIFY(table.dialog.isVisible());
    }

    void HeaderBoxChecksAllThenNone()
    {
        TableDialog table;
        // Starts from a mixed state, one row checked and one not: the first click on the header
        // has to check both, the second to uncheck both.
        table.model.item(0)->setCheckState(Qt::Checked);
        QHeaderView* header = table.view.header();
        for (const Qt::CheckState state : {Qt::Checked, Qt::Unchecked}) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, {9, header->height() / 2});
            QCOMPARE(table.model.item(0)->checkState(), state);
            QCOMPARE(table.model.item(1)->checkState(), state);
        }
    }

    void OnlyTheIconColumnReportsClicks()
    {
        CTableWidget table;
        table.SetColumnCount(2);
        QPixmap icon(16, 16);
        icon.fill();
        for (const char* name : {"a", "b", "c"}) {
            const int row = table.AppendRow();
            table.SetIcon(row, 0, icon);
            table.SetText(row, 1, name);
        }
        // A fourth row without an icon: a click in its icon column has to go unreported, like a
        // click on a name.
        table.AppendRow();
        table.show();
        QSignalSpy doubleClicked(&table, &CTableWidget::doubleClicked);
        connect(&table, &CTableWidget::SignalClicked, [&](const QModelIndex& index) {
            // The clicked row is already current when the handler runs. The handler then removes
            // that row while the view is still dealing with the click.
            QCOMPARE(table.currentIndex(), index);
            table.RemoveItem(index.row());
        });

        Click(table, table.GetIndex(0, 1));
        Click(table, table.GetIndex(3, 0));
        QCOMPARE(table.GetRowCount(), 4);

        // Through the window, which sends all four events of a double click.
        const QPoint button = table.visualRect(table.GetIndex(0, 0)).center();
        QTest::mouseDClick(table.windowHandle(), Qt::LeftButton, {},
                           table.viewport()->mapTo(&table, button));
        QCOMPARE(table.GetRowCount(), 3);
        QCOMPARE(table.GetText(0, 1), "b");
        QCOMPARE(doubleClicked.size(), 0);
    }

    void RowWidgetsSetTheHeightAndGoWithTheirRow()
    {
        CTableWidget table;
        table.show();
        // Turns null when the widget is deleted, which the last check waits for.
        const QPointer<QWidget> widget = new QWidget;
        widget->setFixedHeight(72);
        table.AddTopLevelItem();
        table.SetItemWidget(0, 0, widget);
        table.AddTopLevelItem();

        // The widget was put into row 0, but after a second row is added its height is read at row
        // 1, and taking the bottom row deletes it: a new top-level row goes in above the others.
        // Both checks wait, as layout and deletion may need the event loop.
        QTRY_COMPARE(table.visualRect(table.GetIndex(1)).height(), 72);
        table.TakeBottomLevelRow();
        QTRY_VERIFY(!widget);
    }

    void LocationFollowsTheSelectedCurrentRow()
    {
        CTreeView tree;
        CLocationViewWidget location;
        // The view has no model yet, so the location also has to follow the one set afterwards.
        location.SetView(&tree);
        QStandardItemModel model;
        FillGroups(model);
        tree.setModel(&model);

        tree.setCurrentIndex(model.item(1)->child(1)->index());
        QCOMPARE(location.text(), "Yard > Gate");
        model.item(1)->setText("Dock");
        QCOMPARE(location.text(), "Dock > Gate");
        // Clearing the selection leaves the current index in place, yet the text goes empty.
        // Selecting that same index again brings it back, so a row has to be both current and
        // selected.
        tree.clearSelection();
        QCOMPARE(location.text(), "");
        tree.selectionModel()->select(tree.currentIndex(), QItemSelectionModel::Select);
        QCOMPARE(location.text(), "Dock > Gate");
        // Removes the current row together with its group, and the path must not outlive them.
        model.setRowCount(0);
        QCOMPARE(location.text(), "");
    }

    void PopUpFiltersAndStaysOpen()
    {
        QStandardItemModel model;
        FillGroups(model);
        CLocationComboBox box;
        auto* tree = new CTreeView;
        auto* container = new CFilterViewContainer(tree, true, &box);
        box.SetViewContainer(container);
        box.SetViewSize(200, 300);
        box.SetLocationModel(&model);
        QSignalSpy pressed(container, &CFilterViewContainer::SignalPressed);

        box.showPopup();
        QTest::keyClicks(container->findChild<QLineEdit*>(), "gate");
        const QModelIndex gate = model.item(1)->child(1)->index();
        // The filter ignores case: "gate" keeps "Gate" and hides "Front door", row 0 of the same
        // group. The source model's own indexes work on the tree, so rows are hidden in the view
        // and not taken out by a proxy.
        QVERIFY(tree->isRowHidden(0, gate.parent()));
        Click(*tree, gate);

        QCOMPARE(pressed.size(), 1);
        QCOMPARE(pressed[0][0].toModelIndex(), gate);
        // Pressing a row reports it but leaves the pop-up open, and hidePopup() is what closes it.
        QVERIFY(container->isVisible());
        box.hidePopup();
        QVERIFY(!container->isVisible());
    }
};

QTEST_MAIN(CItemViewsTest)
#include "ItemViewsTest.moc"
