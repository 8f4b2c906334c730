/*
 * Lets the operator type a preset name or, in the fisheye form, pick a preset number. The
 * constructor shows one of the two inputs and hides the other. The OK button and the confirming
 * keys both end in ClickedOKBtn, which checks the name and emits the result.
 */
#include "OvraPlayWindow/ui/PTZ/PTZControl/InputPresetInfoDlg.h"

#include "Tesselkit/RegExpValidator.h"
#include "Tesselkit/ToolTip.h"
#include "ui_InputPresetInfo.h"

#include <QKeyEvent>

namespace {

constexpr QSize DialogSize(324, 160);
constexpr int DefaultNameLength = 64;
constexpr int FishEyePresetCount = 256;

} // namespace

CInputPresetInfoDlg::CInputPresetInfoDlg(QWidget* parent, bool bFishEye)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CInputPresetInfoClass>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetNameMaxLength(DefaultNameLength);
    setFixedSize(DialogSize);
    m_pUi->m_pEditName->setFocus();
    ReConnect(GetConfirmBtn(), this, &CInputPresetInfoDlg::ClickedOKBtn);

    m_pUi->labelName->setVisible(!bFishEye);
    m_pUi->m_pEditName->setVisible(!bFishEye);
    m_pUi->m_pPresetlabel->setVisible(bFishEye);
    m_pUi->m_pPresetComboBox->setVisible(bFishEye);
    // The text counts from 1 and the data from 0: the first entry reads "Preset 01" and carries 0.
    for (int i = 0; i < FishEyePresetCount; ++i)
        m_pUi->m_pPresetComboBox->addItem(tr("Preset ") + QString::asprintf("%02d", i + 1), i);
}

CInputPresetInfoDlg::~CInputPresetInfoDlg() = default;

void CInputPresetInfoDlg::SetName(const QString& strName)
{
    m_pUi->m_pEditName->setText(strName);
}

QString CInputPresetInfoDlg::GetName() const
{
    return m_pUi->m_pEditName->text().trimmed();
}

void CInputPresetInfoDlg::SetNameMaxLength(int iLength)
{
    m_pUi->m_pEditName->setValidator(new Tesselkit::CRegExpValidator(iLength, this));
}

void CInputPresetInfoDlg::keyPressEvent(QKeyEvent* pEvent)
{
    // These keys are not passed to the base class, so they go through the same check as the
    // button.
    const int iKey = pEvent->key();
    if (iKey == Qt::Key_Return || iKey == Qt::Key_Enter || iKey == Qt::Key_Select)
        ClickedOKBtn();
    else
        CBaseDialog::keyPressEvent(pEvent);
}

void CInputPresetInfoDlg::ClickedOKBtn()
{
    QWidget* pEdit = m_pUi->m_pEditName;
    // In the fisheye form the name input is hidden, so an empty name passes. isHidden() tells
    // whether the input itself was hidden, not whether the dialog is on screen.
    if (!pEdit->isHidden() && GetName().isEmpty()) {
        Tesselkit::CToolTip::ShowAtInput(pEdit, tr("Name cannot be empty."));
        return;
    }
    emit ClickedOKSig(GetName(), m_pUi->m_pPresetComboBox->currentData().toInt(),
                      pEdit->mapToGlobal(QPoint()));
}
