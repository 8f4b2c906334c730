/*
 * Shows a controller's tags in a table and turns a click into a request. The column key of the
 * clicked cell chooses between renaming, deleting and emitting the tag's start time. A rename or
 * deletion goes through the model to the controller, and its answer is shown to the operator; the
 * row itself changes on the controller's signal. The title names the camera and is renewed when a
 * search starts or is cleared.
 */
#include "OvraPlayWindow/ui/Tag/PlaybackEditTag.h"

#include "OvraPlayWindow/controller/Common/CameraFacts.h"
#include "OvraPlayWindow/controller/Search/SearchLabelFileController.h"
#include "OvraPlayWindow/ui/Tag/EditTagFileModel.h"
#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientController.h"
#include "Tesselkit/ScopedDialog.h"
#include "Tesselkit/TagEditDialog.h"
#include "Tesselkit/Text.h"
#include "ovraclient/Camera.h"
#include "ui_PlaybackEditTag.h"

namespace OvraPlayWindow {

namespace {

constexpr QSize DialogSize(650, 600);

} // namespace

CPlaybackEditTag::CPlaybackEditTag(CSearchLabelFileController* pLabelController, QWidget* pParent)
    : CBaseDialogWithBottom(pParent),
      m_pUi(std::make_unique<Ui::CPlaybackEditTagClass>()),
      m_pLabelController(pLabelController)
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetConfirmBtnVisible(false);
    // The view is the model's parent and so deletes it; the destructor has nothing to do for it.
    m_pModel = new CEditTagFileModel(pLabelController, m_pUi->m_pViewLog);
    m_pUi->m_pViewLog->setModel(m_pModel);
    resize(DialogSize);
    // The signals connected below tell of later searches, not of one that has already run.
    OnUpdateTitle();

    connect(m_pUi->m_pViewLog, &Tesselkit::CTableView::SignalClicked, this,
            &CPlaybackEditTag::OnClickAction);
    if (pLabelController) {
        connect(pLabelController, &CSearchLabelFileController::SignalSearchFileStart, this,
                &CPlaybackEditTag::OnUpdateTitle);
        connect(pLabelController, &CSearchLabelFileController::SignalClearSearch, this,
                &CPlaybackEditTag::OnUpdateTitle);
    }
}

// Defined here, where the type that m_pUi points to is complete.
CPlaybackEditTag::~CPlaybackEditTag() = default;

void CPlaybackEditTag::OnUpdateTitle()
{
    QString strName;
    // Without a camera the title goes without a name, but m_strCameraName keeps the last one for
    // the messages.
    if (const auto* pCamera = m_pLabelController ? m_pLabelController->GetCamera() : nullptr)
        m_strCameraName = strName = GetCameraName(pCamera);
    SetTitle(tr("Edit Tag") + (strName.isEmpty() ? QString() : '(' + strName + ')'));
}

void CPlaybackEditTag::OnClickAction(const QModelIndex& miIndex)
{
    switch (m_pModel->GetColumnKey(miIndex.column())) {
    case ColumnEdit:
        AskForName(miIndex.row());
        break;
    case ColumnDelete:
        // The table's row is passed on as the tag's index, which holds while the model mirrors the
        // controller.
        ShowOutcome(m_pModel->DeleteLabelFile(uint(miIndex.row())), tr("delete label successful."),
                    tr("delete label failed!"));
        break;
    case ColumnLocating:
        emit SignalSetPlaybackTime(miIndex.data(FileStartTimeRole).toLongLong());
        break;
    default:
        break;
    }
}

void CPlaybackEditTag::AskForName(int iRow)
{
    // Takes the text as the table shows it, so the dialog gets the time already formatted.
    const auto textOf = [&](FileModelColumn enumKey) {
        return m_pModel->index(iRow, m_pModel->GetColumnByKey(enumKey)).data().toString();
    };
    Tesselkit::CScopedDialog pDialog(new Tesselkit::CTagEditDialog(this));
    pDialog->SetTagTime(textOf(ColumnTime));
    pDialog->SetInputText(textOf(ColumnTagName));
    connect(pDialog, &Tesselkit::CTagEditDialog::SignalSaveInput, this,
            &CPlaybackEditTag::OnModifyName);
    pDialog->exec();
}

void CPlaybackEditTag::OnModifyName(const QString&, const QString& strTagName)
{
    // The row is read from the view's current cell when the name is saved, as the signal does not
    // carry it.
    const auto uRow = uint(m_pUi->m_pViewLog->currentIndex().row());
    ShowOutcome(m_pModel->ModifyLabelName(uRow, Tesselkit::ConvertFromUnicode(strTagName)),
                tr("modify label successful."), tr("modify label failed!"));
}

void CPlaybackEditTag::ShowOutcome(bool bDone, const QString& strDone, const QString& strFailed)
{
    if (bDone) {
        Strativa::InformationMgr()->ShowInformationAtScreenRightBottom(
            m_strCameraName + ' ' + strDone, this);
    } else {
        Strativa::InformationMgr()->ShowLastErrorInfo(Strativa::ClientController()->GetErrorInfo(),
                                                      m_strCameraName, strFailed, this);
    }
}

} // namespace OvraPlayWindow
