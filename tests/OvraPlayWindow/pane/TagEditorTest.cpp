/*
 * Drives the tag actions of a playback pane the way an operator would, through menu choices, table
 * clicks and modal dialogs, and checks the result in the table, the tag store and the journal.
 * TagRig adds a label controller to PaneRig; its Start attaches that controller, plays, waits for
 * a tag search and then inserts the named tags, in that order. A CModalAnswer is set up ahead of
 * the click or menu choice that opens a dialog, because the dialog is answered while that call is
 * still running. Click and Rows read the table found inside the pane, so the tests open the editor
 * before they use them.
 */
#include "OvraPlayWindow/controller/Search/SearchCameraFileController.h"
#include "OvraPlayWindow/controller/Search/SearchLabelFileController.h"
#include "OvraPlayWindow/ui/Tag/BaseTagFileModel.h"
#include "OvraPlayWindow/ui/Tag/PlaybackEditTag.h"
#include "OvraPlayWindow/ui/Tag/TagTime.h"
#include "PaneRig.h"
#include "Replora/PlaybackFile.h"
#include "Replora/TagStore.h"
#include "Tesselkit/TableView.h"
#include "Tesselkit/TagEditDialog.h"
#include "Tesselkit/Utility.h"
#include "support/ModalAnswer.h"
#include "support/QtWarnings.h"

#include <QLineEdit>
#include <QtTest>

using namespace OvraPlayWindow;
using namespace Test;

namespace {

// These values are passed to the table model as column indexes, so their order has to match the
// editor's columns from left to right.
enum EditorColumn { Number, Name, Time, Edit, Delete, Locate };

/// A playing pane that has searched its tags.
struct TagRig : PaneRig
{
    /// The tags lie a minute apart.
    bool Start(const QStringList& listNames = {})
    {
        // WithoutATagControllerTheEditorIsEmpty skips Start and with it this line, which is how it
        // gets a pane without a tag controller.
        pController->SetSearchLabelFileController(&labels);
        if (!Play() || !SearchTags())
            return false;
        // Three names land at tPlay, tPlay + 60 and tPlay + 120; the tests compute expected dialog
        // times and seek targets from these offsets.
        for (int i = 0; i < listNames.size(); ++i)
            labels.InsertLabelFile(tPlay + 60 * i, 1, listNames[i].toStdString());
        return true;
    }

    bool SearchTags()
    {
        // The search is limited to the records of the running playback, so Play must have
        // succeeded before this is called.
        std::vector<Replora::CPlaybackFile*> vcRecords;
        pController->GetPlaybackFiles(vcRecords);
        // A true result means no more than that the search has begun, hence the wait; a refused
        // search returns false at once without waiting.
        return labels.SearchLabelFiles(Camera(), vcRecords, "")
               && WaitFor([&] { return !labels.IsSearching(); });
    }

    CPlaybackEditTag* OpenEditor()
    {
        // Looks the editor up among the pane's children instead of creating one, so a second call
        // can show whether the pane reuses its editor.
        Choose(Choice::EditTag);
        return pPane->findChild<CPlaybackEditTag*>();
    }

    Tesselkit::CTableView* View() const { return pPane->findChild<Tesselkit::CTableView*>(); }

    void Click(int iRow, EditorColumn enumColumn) const
    {
        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // view itself.
        QTest::mouseClick(View()->viewport(), Qt::LeftButton, {},
                          View()->visualRect(View()->model()->index(iRow, enumColumn)).center());
    }

    /// As "1 Van, 2 Fox".
    QString Rows() const
    {
        // Lets queued signals and pending updates reach the model before it is read.
        QCoreApplication::processEvents();
        const QAbstractItemModel* pModel = View()->model();
        QStringList listRows;
        for (int iRow = 0; iRow < pModel->rowCount(); ++iRow) {
            listRows << pModel->index(iRow, Number).data().toString() + ' '
                            + pModel->index(iRow, Name).data().toString();
        }
        return listRows.join(", ");
    }

    CSearchLabelFileController labels{nullptr};
};

std::vector<Replora::Tag> StoredTags()
{
    // Builds a new store object per call, so the tests compare what was stored and not the label
    // controller's own list.
    return Replora::CTagStore(1).Load().value();
}

CModalAnswer::Handler SaveAs(const QString& strName)
{
    // The name is captured by value because the handler runs after SaveAs has returned.
    return [strName](QWidget* pModal) {
        pModal->findChild<QLineEdit*>()->setText(strName);
        ClickButton("OK")(pModal);
    };
}

} // namespace

class TagEditorTest : public QObject
{
    Q_OBJECT

private slots:
    void TagsAreAddedAtTheMomentOnShow()
    {
        TagRig rig;
        QVERIFY(rig.Start());
        // The first round adds a tag during running playback and the second during a pause. The
        // dialog must find the playback paused in both, and afterwards the earlier state must be
        // back.
        for (const bool bPaused : {false, true}) {
            if (bPaused)
                rig.Choose(Choice::Pause);
            CModalAnswer answer([&](QWidget* pModal) {
                const bool bHeld = rig.pController->IsPause();
                // An assertion could not stop the test from inside the handler, so a playback that
                // is not held shows up as the wrong tag name in the comparison below.
                SaveAs(bHeld ? "Füchse" : "not paused")(pModal);
            });
            rig.Choose(Choice::CustomAddTag);
            QCOMPARE(rig.pController->IsPause(), bPaused);
            QCOMPARE(StoredTags().back().strName, "Füchse");
            QVERIFY(answer.GetText().contains(TagTime::ToText(StoredTags().back().tTime)));
        }
        // The last round left the playback paused. One second of tolerance absorbs rounding
        // between the shown time and the stored one.
        const time_t tBefore = rig.pController->GetOSDTime();
        rig.Choose(Choice::QuickAddTag);
        QCOMPARE(StoredTags().size(), 3u);
        QVERIFY(std::abs(StoredTags().back().tTime - tBefore) <= 1);
    }

    /// A playback that ends while the tag's dialog is open is left ended, without a word.
    void APlaybackThatEndsUnderTheDialogIsLeftEnded()
    {
        TagRig rig;
        QVERIFY(rig.Start());
        const CQtWarnings warnings;
        CModalAnswer answer([&](QWidget* pModal) {
            // Ends the playback before the dialog is confirmed, so the step that would resume it
            // after the dialog finds nothing to resume.
            rig.pController->StopPlayback();
            SaveAs("Owl")(pModal);
        });
        rig.Choose(Choice::CustomAddTag);
        QVERIFY(!rig.pController->IsPlaybacking());
        QCOMPARE(warnings.Texts(), QStringList());
    }

    void NoTagIsAddedWithoutATime()
    {
        TagRig rig;
        QVERIFY(rig.Start());
        Journal::Clear();
        CModalAnswer answer([](QWidget* pModal) {
            // Puts a text that is no time into the dialog, so confirming it must store nothing.
            qobject_cast<Tesselkit::CTagEditDialog*>(pModal)->SetTagTime("soon");
            SaveAs("Van")(pModal);
        });
        rig.Choose(Choice::CustomAddTag);
        // Covers the other way to lack a time: once stopped, a quick tag has no moment to refer
        // to.
        rig.Choose(Choice::Stop);
        rig.Choose(Choice::QuickAddTag);
        QVERIFY(StoredTags().empty());
        QCOMPARE(Journal::Messages(), QStringList());
    }

    void TheEditorRenamesDeletesAndLocates()
    {
        TagRig rig;
        QVERIFY(rig.Start({"Van", "Fox", "Owl"}));
        CPlaybackEditTag* pEditor = rig.OpenEditor();
        QCOMPARE(pEditor->windowTitle(), "Edit Tag(Gate)");
        QCOMPARE(rig.Rows(), "1 Van, 2 Fox, 3 Owl");

        CModalAnswer answer(SaveAs("Cat"));
        // Row 1 is Fox, a minute after tPlay, so the dialog has to show tPlay + 60.
        rig.Click(1, Edit);
        QVERIFY(answer.GetText().contains(TagTime::ToText(rig.tPlay + 60)));
        QCOMPARE(Journal::Messages().last(), "Gate modify label successful.");
        rig.Click(0, Delete);
        QCOMPARE(Journal::Messages().last(), "Gate delete label successful.");
        // With Van gone the numbers start again at 1, so Cat moves from 2 to 1 and Owl from 3 to
        // 2.
        QCOMPARE(rig.Rows(), "1 Cat, 2 Owl");
        QCOMPARE(StoredTags().front().strName, "Cat");

        // A click on a plain column must not move the playback; the Locate click that follows
        // must.
        rig.Click(1, Time);
        QVERIFY(!Journal::EngineCommands().contains("seek"));
        rig.Click(1, Locate);
        // Owl lies at tPlay + 120, and the seek goes Margin earlier so that the moment itself gets
        // played.
        QCOMPARE(rig.Last("seek", "to").toDouble(),
                 double(rig.tPlay + 120 - Replora::CLabelFile::Margin));

        // Disabling the menu action hides the editor without destroying it: the next opening
        // returns the same object.
        rig.menu.SetActionEnabled(Choice::EditTag, false);
        QVERIFY(!pEditor->isVisible());
        QCOMPARE(rig.OpenEditor(), pEditor);
        QVERIFY(pEditor->isVisible());
    }

    void ARefusedChangeIsReportedAndLeavesTheRow()
    {
        TagRig rig;
        QVERIFY(rig.Start({"Van"}));
        rig.OpenEditor();
        const QFileInfo store = QDir(rig.site.Path("tags")).entryInfoList(QDir::Files).first();
        // Cutting the store's file down to 3 bytes makes the following delete and rename fail; the
        // row must then keep its old name.
        QVERIFY(QFile::resize(store.filePath(), 3));

        rig.Click(0, Delete);
        QVERIFY(Journal::Messages().last().startsWith("Gate delete label failed!"));
        CModalAnswer answer(SaveAs("Cat"));
        rig.Click(0, Edit);
        QVERIFY(Journal::Messages().last().startsWith("Gate modify label failed!"));
        QCOMPARE(rig.Rows(), "1 Van");
    }

    void TheListFollowsItsController()
    {
        TagRig rig;
        QVERIFY(rig.Start({"Van", "Fox"}));
        const CPlaybackEditTag* pEditor = rig.OpenEditor();
        // The new tag at tPlay + 30 falls between Van at 0 and Fox at 60, so it must be sorted in
        // as row 2 and push Fox to 3.
        rig.labels.InsertLabelFile(rig.tPlay + 30, 1, "Cat");
        const QString strAll = "1 Van, 2 Cat, 3 Fox";
        QCOMPARE(rig.Rows(), strAll);

        // A repeated completion signal must rebuild the list, not append the same tags again.
        emit rig.labels.SignalSearchFileComplete();
        QCOMPARE(rig.Rows(), strAll);
        // Three labels exist, so index 7 is out of range and must be ignored.
        emit rig.labels.SignalInsertLabelFile(7);
        QCOMPARE(rig.Rows(), strAll);

        rig.labels.Clear();
        QCOMPARE(rig.Rows(), "");
        QCOMPARE(pEditor->windowTitle(), "Edit Tag");
        // Clearing emptied the controller and not the store, so a new search brings the tags and
        // the camera's name in the title back.
        QVERIFY(rig.SearchTags());
        QCOMPARE(rig.Rows(), strAll);
        QCOMPARE(pEditor->windowTitle(), "Edit Tag(Gate)");
    }

    void WithoutATagControllerTheEditorIsEmpty()
    {
        TagRig rig;
        QCOMPARE(rig.OpenEditor()->windowTitle(), "Edit Tag");
        QCOMPARE(rig.Rows(), "");
    }

    void AModelCanOfferChecksAndSizes()
    {
        TagRig rig;
        QVERIFY(rig.Start({"Van", "Fox"}));
        auto* pRecords = rig.pController->GetSearchFileController();
        // The position in this list is the column number: check box 0, size 1, status 2. A key
        // left out, such as the tag name, yields -1.
        CBaseTagFileModel model({ColumnCheckIndex, ColumnSize, ColumnStatus}, &rig.labels,
                                pRecords);
        QCOMPARE(model.GetColumnByKey(ColumnTagName), -1);

        const quint64 uSize = model.index(0, 0).data(FileSizeRole).toULongLong();
        QVERIFY(uSize > 0);
        QCOMPARE(model.item(0, 1)->text(), Tesselkit::GetFileSize(uSize));
        QVERIFY(rig.labels.ModifyLabelName(0, "Cat"));
        // Without a name column the rename has no cell to go to and must not end up in another
        // one.
        QVERIFY(model.findItems("Cat").isEmpty());
        QCOMPARE(model.item(0, 2)->text(), "Wait");

        QVERIFY(!model.GetFirstCheckedIndex().isValid());
        model.item(1)->setCheckState(Qt::Checked);
        QCOMPARE(model.GetFirstCheckedIndex(), model.index(1, 0));
        // Turning checks off has to reach the rows and the check box in the header alike, even
        // with row 1 still checked.
        model.SetCheckable(false);
        QVERIFY(!model.item(0)->isCheckable());
        QCOMPARE(model.headerData(0, Qt::Horizontal, Tesselkit::HeaderCheckBoxRole), false);
    }
};

QTEST_MAIN(TagEditorTest)
#include "TagEditorTest.moc"
