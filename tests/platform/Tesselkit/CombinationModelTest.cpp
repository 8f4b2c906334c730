/*
 * Checks a model that joins several item models into one tree, including a combination placed
 * inside another. Changes made in the source lists must arrive in the outer tree as row changes at
 * shifted positions, and edits made through the tree must reach the source. Much of the checking
 * rests on persistent indexes, which have to stay on their row while rows and whole models come
 * and go around them. The expected trees are written as short text outlines.
 */
#include "Tesselkit/Combination_Model.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

using Tesselkit::CCombination_Model;

namespace {

void Fill(QStandardItemModel& model, const QStringList& rows)
{
    for (const QString& row : rows)
        model.appendRow(new QStandardItem(row));
}

/// The tree as "top(child child) top".
QString Outline(const QAbstractItemModel& model, const QModelIndex& parent = {})
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        rows << index.data().toString();
        // A row without children gets no brackets, so an emptied group would read as plain
        // "group".
        if (model.hasChildren(index))
            rows.last() += '(' + Outline(model, index) + ')';
    }
    return rows.join(' ');
}

/// A plain list followed by a group that is itself combined from two lists.
struct Site
{
    Site()
    {
        Fill(top, {"clear"});
        Fill(cameras, {"c2", "c1"});
        // The head item gives the group a row of its own with the lists' rows below it. The model
        // "top" goes into the tree directly, so its rows stand at the top level.
        group->SetHeadItem(std::make_unique<QStandardItem>("group"));
        group->AddModel(&cameras);
        // Goes in before the cameras but is still empty, so filling it later shifts every camera
        // row down.
        group->InsertModel(0, &maps);
        tree.AddModel(&top);
        tree.AddModel(group.get());
        // Owned by the tree, so it checks the model's rules at each change for as long as the tree
        // lives.
        new QAbstractItemModelTester(&tree, &tree);
    }

    QPersistentModelIndex Find(const QString& text) const
    {
        // Searches all levels from the first row. With no match value(0) gives an invalid index.
        return tree.match(tree.index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchRecursive).value(0);
    }

    // Members are destroyed in reverse order: first the tree, then the group, then the lists, so a
    // combination goes before the models it shows.
    QStandardItemModel top;
    QStandardItemModel maps;
    QStandardItemModel cameras;
    std::unique_ptr<CCombination_Model> group = std::make_unique<CCombination_Model>();
    CCombination_Model tree;
};

} // namespace

class CCombinationModelTest : public QObject
{
    Q_OBJECT

private slots:
    void IndexesFollowTheirRows()
    {
        Site site;
        const QPersistentModelIndex camera = site.Find("c1");
        QSignalSpy inserted(&site.tree, &QAbstractItemModel::rowsInserted);

        Fill(site.maps, {"map"});
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted[0][0].toModelIndex().data().toString(), "group");
        QCOMPARE(inserted[0][1].toInt(), 0);
        // "c1" was row 1 behind "c2", and the new map in front makes it row 2.
        QCOMPARE(camera.row(), 2);

        site.top.removeRow(0);
        // Sorting puts "c1" before "c2", so the held index moves from row 2 to row 1. Its parent
        // has moved too, from row 1 to row 0, since "clear" was removed.
        site.cameras.sort(0);
        QCOMPARE(Outline(site.tree), "group(map c1 c2)");
        QCOMPARE(QModelIndex(camera), site.tree.index(1, 0, site.tree.index(0, 0)));

        site.cameras.removeRow(0);
        QVERIFY(!camera.isValid());
        QCOMPARE(Outline(site.tree), "group(map c2)");
    }

    // Nothing is connected to these combinations, which then change their rows quietly.
    void AnIndexHeldWithoutConnectionsFollowsItsRow()
    {
        QStandardItemModel cameras, maps;
        Fill(cameras, {"c1"});
        Fill(maps, {"map"});
        CCombination_Model group;
        group.SetHeadItem(std::make_unique<QStandardItem>("group"));
        CCombination_Model tree;
        // The group joins the tree before it has any lists, so the tree also has to pick up a list
        // added later.
        tree.AddModel(&group);
        group.AddModel(&cameras);
        // The inner index(0, 0) is the head item, and "c1" is its first child.
        const QPersistentModelIndex inGroup = group.index(0, 0, group.index(0, 0));
        const QPersistentModelIndex inTree = tree.index(0, 0, tree.index(0, 0));

        group.InsertModel(0, &maps);
        QCOMPARE(inGroup.row(), 1);
        QCOMPARE(inTree.row(), 1);
        QCOMPARE(inTree.data().toString(), "c1");
        QCOMPARE(Outline(tree), "group(map c1)");
    }

    void ChangesPassBothWaysOnce()
    {
        Site site;
        Fill(site.maps, {"map"});
        QSignalSpy changed(&site.tree, &QAbstractItemModel::dataChanged);

        QVERIFY(site.tree.setData(site.Find("c1"), "gate"));
        site.group->GetHeadItem()->setText("yard");

        QCOMPARE(site.cameras.item(1)->text(), "gate");
        // One signal for the edit made through the tree and one for the head item's new text. A
        // change that was reported again on its way back would raise the count.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed[0][0].toModelIndex(), QModelIndex(site.Find("gate")));
        QCOMPARE(changed[1][0].toModelIndex(), site.tree.index(1, 0));
    }

    void ResetOfOneModelLeavesTheOthers()
    {
        Site site;
        Fill(site.maps, {"map"});
        const QPersistentModelIndex camera = site.Find("c1");
        QSignalSpy reset(&site.tree, &QAbstractItemModel::modelReset);

        // clear() resets this one list. The tree has to pass that on as removed rows, because a
        // reset of its own would invalidate the held camera index.
        site.maps.clear();

        QCOMPARE(Outline(site.tree), "clear group(c2 c1)");
        QCOMPARE(camera.data().toString(), "c1");
        QCOMPARE(reset.size(), 0);
    }

    void ModelsDropOut()
    {
        Site site;
        const QPersistentModelIndex camera = site.Find("c1");

        site.tree.RemoveModel(&site.top);
        // A removed model may go on changing, but its rows must no longer reach the tree.
        Fill(site.top, {"unseen"});
        QCOMPARE(Outline(site.tree), "group(c2 c1)");
        QVERIFY(camera.isValid());

        // Destroys the group while it is still part of the tree, which has to drop its rows and
        // invalidate indexes into them.
        site.group.reset();
        QCOMPARE(site.tree.rowCount(), 0);
        QVERIFY(!camera.isValid());
    }

    void ModelsComeAndGoAnywhere()
    {
        QStandardItemModel a, b, c, d;
        Fill(a, {"a1"});
        Fill(c, {"c1", "c2"});
        Fill(d, {"d1"});
        CCombination_Model tree;
        new QAbstractItemModelTester(&tree, &tree);
        for (QStandardItemModel* model : {&a, &b, &c, &d})
            tree.AddModel(model);
        // Each row of every sub-model maps there and back.
        const auto mapsBack = [&] {
            for (const QStandardItemModel* model : {&a, &b, &c, &d}) {
                for (int row = 0; row < model->rowCount(); ++row) {
                    const QModelIndex source = model->index(row, 0);
                    const QModelIndex mapped = tree.MapFromSource(source);
                    // Rows without a place in the tree are skipped, so this also holds while a
                    // model is left out.
                    if (mapped.isValid() && tree.MapToSource(mapped) != source)
                        return false;
                }
            }
            return true;
        };

        // b is empty when it is removed and c is not. Rows added to either afterwards must stay
        // out of the tree.
        tree.RemoveModel(&b);
        tree.RemoveModel(&c);
        Fill(b, {"b1"});
        Fill(c, {"c3"});
        QCOMPARE(Outline(tree), "a1 d1");
        QVERIFY(!tree.MapFromSource(c.index(0, 0)).isValid());

        // Inserting at 1 twice gives a, b, c, d. The second insertion of b adds nothing, as "b1"
        // appears once. The rows that c gained while outside come in with it.
        tree.InsertModel(1, &c);
        tree.InsertModel(1, &b);
        tree.InsertModel(1, &b);
        Fill(a, {"a2"});
        QCOMPARE(Outline(tree), "a1 a2 b1 c1 c2 c3 d1");
        // Rows before d: 2 from a, 1 from b and 3 from c, so "d1" is row 6. After the removals
        // below they are 2, 0 and 1, which gives row 3.
        QCOMPARE(tree.MapFromSource(d.index(0, 0)).row(), 6);
        QVERIFY(mapsBack());

        c.removeRows(0, 2);
        b.clear();
        QCOMPARE(Outline(tree), "a1 a2 c3 d1");
        QCOMPARE(tree.MapFromSource(d.index(0, 0)).row(), 3);
        QVERIFY(mapsBack());
    }
};

QTEST_MAIN(CCombinationModelTest)
#include "CombinationModelTest.moc"
