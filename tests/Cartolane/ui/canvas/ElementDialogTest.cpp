/*
 * Drives the dialog that adds elements to a map or modifies one, and checks what it offers,
 * refuses and returns. Each test gets a fresh site, a tree model over its groups and, through
 * Open, a dialog filled from one group. When adding, rows are ticked and name, colour and icon are
 * edited in the table's cells; when modifying, one row is picked and separate fields are used.
 * Both ways end at the confirm button, after which the chosen elements are read from the dialog.
 */
#include "Cartolane/ui/canvas/EMapAddElement.h"
#include "Cartolane/ui/page/tree/EmapMgrModel.h"
#include "support/MapTreeFixture.h"
#include "support/ModelRows.h"

#include <QtTest>
#include <QtWidgets>

using namespace Cartolane;
using namespace Test;

namespace {

enum Column { Element, Name, Color, Icon };
// In the texts that Chosen builds, these two colours read #92bd56 and #f03c3c.
const QColor Green(146, 189, 86);
const QColor Red(240, 60, 60);

} // namespace

Q_DECLARE_METATYPE(Cartolane::DialogKind)

class CElementDialogTest : public QObject
{
    Q_OBJECT

    std::optional<CMapTreeFixture> m_site;
    std::optional<CEmapMgrModel> m_tree;
    std::optional<CEMapAddElement> m_dialog;

    QTreeView* Table() const { return m_dialog->findChild<QTreeView*>("m_pTable"); }
    QLineEdit* NameEdit() const { return m_dialog->findChild<QLineEdit*>("m_pEditName"); }
    QComboBox* Box(const char* pName) const { return m_dialog->findChild<QComboBox*>(pName); }

    // Replaces any earlier dialog. miKeep is a tree entry that is offered although it is taken.
    // The answer is false when the group has no row to offer.
    bool Open(DialogKind enumKind, const QModelIndex& miKeep = {}, int iGroupRow = 0)
    {
        m_dialog.emplace(enumKind);
        m_dialog->show();
        return m_dialog->FillElementTable(&*m_tree, m_tree->index(iGroupRow, 0), miKeep);
    }

    void Click(int iRow, Column enumColumn)
    {
        // Without a display every message takes the focus, late, and that would close an editor.
        m_dialog->activateWindow();
        QCoreApplication::processEvents();
        // Item views take mouse events on their viewport, and visualRect answers in the viewport's
        // coordinates.
        const QRect rcCell = Table()->visualRect(Table()->model()->index(iRow, enumColumn));
        QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, rcCell.center());
    }

    void ToggleByKey(int iRow)
    {
        // Space acts on the current cell, so the column with the check box is made current first.
        // In a modification the same call picks the row instead of ticking it.
        Table()->setCurrentIndex(Table()->model()->index(iRow, Element));
        QTest::keyClick(Table(), Qt::Key_Space);
    }

    /// Leaves the editor open.
    void TypeName(int iRow, const QString& strName)
    {
        Click(iRow, Name);
        // Relies on a single click opening the editor as the index widget of the cell, which the
        // click has also made current.
        auto* pEditor = qobject_cast<QLineEdit*>(Table()->indexWidget(Table()->currentIndex()));
        pEditor->clear();
        QTest::keyClicks(pEditor, strName);
    }

    void Pick(int iRow, Column enumColumn, int iChoice)
    {
        // Not by a click: without a display, showing the box's list closes the editor.
        const QModelIndex miCell = Table()->model()->index(iRow, enumColumn);
        Table()->openPersistentEditor(miCell);
        // Emitting the signal leaves the box's own index alone, and closing a persistent editor
        // commits nothing. The choice therefore reaches the model only through the signal's
        // argument.
        emit qobject_cast<QComboBox*>(Table()->indexWidget(miCell))->activated(iChoice);
        Table()->closePersistentEditor(miCell);
    }

    bool Confirm()
    {
        QTest::mouseClick(m_dialog->GetConfirmBtn(), Qt::LeftButton);
        // A refused confirmation leaves the dialog open, so both the result and the visibility
        // count.
        return m_dialog->result() == QDialog::Accepted && !m_dialog->isVisible();
    }

    QStringList Chosen() const
    {
        QStringList listChosen;
        for (const ElementInfoStruct& info : m_dialog->GetElementInfoMap()) {
            // Gives "ID|name|colour|icon index", such as "2|Lobby|#92bd56|0".
            listChosen << QString("%1|%2|%3|%4")
                              .arg(info.nElementID)
                              .arg(info.strName, info.color.name())
                              .arg(info.iIconIndex);
        }
        return listChosen;
    }

private slots:
    /// The first resource of each kind is taken, and so is the warehouse's map.
    void init()
    {
        m_site.emplace();
        m_site->AddEmap(1, "Office plan");
        m_site->AddEmap(2, "Warehouse plan");
        m_site->AddEmap(3, "Annex plan");
        // The zone lies on map 1 and leads to map 2, which makes map 2 the taken one.
        m_site->AddHotZone(1, 2);
        for (HotSpotKind enumKind : AllHotSpotKinds)
            m_site->AddHotspot(1, enumKind, 1);
        m_tree.emplace(m_site->Groups());
    }

    void cleanup()
    {
        // The dialog holds a pointer to the tree, and the tree was built on the site's groups, so
        // they go in the reverse order of their creation.
        m_dialog.reset();
        m_tree.reset();
        m_site.reset();
    }

    void OffersWhatIsFree_data()
    {
        QTest::addColumn<DialogKind>("enumKind");
        QTest::addColumn<QString>("strHeader");
        QTest::addColumn<QString>("strRows");
        QTest::addColumn<QString>("strWanted");
        QTest::addColumn<QString>("strFirst");
        // The last field of strFirst is the icon index a new element starts with. It depends on
        // the kind: 0 for a camera, 200 for a map.
        QTest::newRow("camera") << CameraDialog << "Camera"
                                << "Lobby,Yard"
                                << "cameras"
                                << "2|Lobby|#92bd56|0";
        QTest::newRow("hot zone") << HotRegionDialog << "Map"
                                  << "Annex plan"
                                  << "maps"
                                  << "3|Annex plan|#92bd56|200";
        QTest::newRow("input") << AlarmInputDialog << "Alarm"
                               << "Smoke"
                               << "alarmIns"
                               << "2|Smoke|#92bd56|100";
        QTest::newRow("region") << RegionDialog << "Region"
                                << "Vault"
                                << "regions"
                                << "2|Vault|#92bd56|300";
        QTest::newRow("door") << DoorDialog << "Door"
                              << "Archive"
                              << "doors"
                              << "2|Archive|#92bd56|400";
        QTest::newRow("output") << AlarmOutputDialog << "Alarm Output"
                                << "Horn"
                                << "alarm outputs"
                                << "2|Horn|#92bd56|500";
    }

    void OffersWhatIsFree()
    {
        QFETCH(DialogKind, enumKind);
        QFETCH(QString, strHeader);
        QFETCH(QString, strWanted);
        QVERIFY(Open(enumKind));
        QCOMPARE(Table()->model()->headerData(0, Qt::Horizontal), "Associated " + strHeader);
        QTEST(RowTexts(*Table()->model()).join(','), "strRows");
        QVERIFY(!NameEdit()->isVisible());

        // Nothing is ticked yet, so the dialog refuses and names the kind it misses. With no
        // message at all, value(0) gives an empty text and the check fails in the ordinary way.
        QVERIFY(!Confirm());
        QVERIFY(Journal::Messages().value(0).startsWith("Please select the " + strWanted + " to"));
        ToggleByKey(0);
        QVERIFY(Confirm());
        QTEST(Chosen().join(','), "strFirst");
    }

    void OffersATakenRowOnlyWhenItIsKept()
    {
        QVERIFY(!Open(CameraDialog, {}, 2));
        // The Warehouse plan is taken by the hot zone but kept here, so it joins the free Annex
        // plan. The Office plan, which holds the zone, is not offered.
        QVERIFY(Open(HotRegionDialog, m_tree->FindEmapIndex(2)));
        QCOMPARE(RowTexts(*Table()->model()), (QStringList{"Warehouse plan", "Annex plan"}));
    }

    void EachAddedRowHasItsOwnLook()
    {
        QVERIFY(Open(CameraDialog, {}, 1));
        ToggleByKey(0);
        ToggleByKey(2);
        Pick(2, Color, 2);
        Pick(2, Icon, 1);
        // Row 1 is not ticked, so its empty name does not matter, neither now nor at the second
        // confirmation. The blanks in row 0 are what is refused, with a single message.
        TypeName(1, "");
        TypeName(0, "  ");
        QVERIFY(!Confirm());
        QCOMPARE(Journal::Messages(), QStringList{"Name cannot be empty."});

        // Of these 71 characters 64 remain, the blank and 63 times x, so the leading blank is
        // kept. The editor is still open when the button is clicked, so its text has to reach the
        // row before the names are checked.
        TypeName(0, " " + QString(70, 'x'));
        QVERIFY(Confirm());
        QCOMPARE(Chosen(),
                 (QStringList{"4| " + QString(63, 'x') + "|#92bd56|0", "6|Cabin|#f03c3c|1"}));
    }

    void AModificationChoosesOneRowAndReportsEveryChange()
    {
        QVERIFY(Open(CameraDialog, m_tree->FindCameraIndex(1)));
        const QSignalSpy colors(&*m_dialog, &CEMapAddElement::SingalElementColorChange);
        const QSignalSpy icons(&*m_dialog, &CEMapAddElement::SingalElementIconChange);
        const QSignalSpy names(&*m_dialog, &CEMapAddElement::SingalElementNameChange);
        // Colour and icon are set before the element is, and neither call may report a change: the
        // signals are for what the user does.
        m_dialog->SetColorAndIcon(Red, 1);
        // Camera 4 belongs to another group and is not in the table, so the call fails and the
        // name field stays hidden.
        QVERIFY(!m_dialog->SetModifyElement(4, "Elsewhere") && !NameEdit()->isVisible());
        QVERIFY(m_dialog->SetModifyElement(1, "North gate"));
        QVERIFY(colors.isEmpty() && icons.isEmpty());
        QCOMPARE(Box("m_pcomboBoxColor")->currentText(), "  Red");

        Click(1, Element);
        QCOMPARE(m_dialog->GetName(), "Lobby");
        // Going back to the element's own row restores the name given to SetModifyElement, not
        // that of the camera.
        Click(0, Element);
        QCOMPARE(m_dialog->GetName(), "North gate");
        ToggleByKey(2);
        // The signals carry 1, the ID given to SetModifyElement, although the picked row is camera
        // 3.
        QCOMPARE(names.last(), (QVariantList{1, "Yard"}));
        Box("m_pcomboBoxColor")->setCurrentIndex(0);
        Box("m_pComboBoxIcon")->setCurrentIndex(0);
        QCOMPARE(colors.value(0), (QVariantList{1, Green}));
        QCOMPARE(icons.value(0), (QVariantList{1, 0}));

        NameEdit()->setText(" ");
        QVERIFY(!Confirm());
        // A modification refuses by a tool tip instead of a message. Its text is rich, so the tags
        // are taken out before comparing.
        QTRY_COMPARE(QToolTip::text().remove(QRegExp("<[^>]*>")), "Name cannot be empty.");
        NameEdit()->setText("Back yard ");
        QVERIFY(Confirm());
        QCOMPARE(m_dialog->GetElementInfoMap().keys(), QList<uint>{3});
        QCOMPARE(m_dialog->GetName(), "Back yard ");
        QCOMPARE(m_dialog->GetColor(), Green);
        QCOMPARE(m_dialog->GetIconIndex(), 0);
    }

    void AModificationKeepsWhatTheDialogCannotShow()
    {
        QVERIFY(Open(RegionDialog, m_tree->FindRegionIndex(1)));
        m_dialog->SetColorAndIcon(Qt::cyan, 301);
        QVERIFY(m_dialog->SetModifyElement(1, "Perimeter"));
        // Row 0 is the kept region. Space must neither tick it nor drop it from the choice.
        ToggleByKey(0);
        QCOMPARE(Table()->currentIndex().data(Qt::CheckStateRole), Qt::Unchecked);
        QVERIFY(Confirm());
        QCOMPARE(m_dialog->GetElementInfoMap().keys(), QList<uint>{1});
        // Colour and icon come back as they were given, since the user touched neither box.
        QCOMPARE(m_dialog->GetIconIndex(), 301);
        QCOMPARE(m_dialog->GetColor(), QColor(Qt::cyan));
    }
};

QTEST_MAIN(CElementDialogTest)
#include "ElementDialogTest.moc"
