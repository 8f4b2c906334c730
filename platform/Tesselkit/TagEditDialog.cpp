#include "Tesselkit/TagEditDialog.h"

#include "Tesselkit/Label.h"
#include "Tesselkit/RegExpValidator.h"
#include "Tesselkit/ToolTip.h"
#include "Tesselkit/ValidateLineEdit.h"

#include <QFormLayout>

namespace Tesselkit {

namespace {

constexpr int MaxNameLength = 64;
constexpr int NameEditWidth = 220;

} // namespace

CTagEditDialog::CTagEditDialog(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pTimeLabel(new CLabel), m_pEditName(new CValidateLineEdit)
{
    SetTitle(tr("Edit Tag"));
    SetCloseBtnVisible(true);

    m_pTimeLabel->setObjectName("m_pTimeLabel");
    m_pEditName->setObjectName("m_pEditName");
    m_pEditName->setValidator(new CRegExpValidator(MaxNameLength, this));
    m_pEditName->setMinimumWidth(NameEditWidth);

    auto* layout = new QFormLayout(GetSetUpUiWidget());
    layout->setContentsMargins(16, 16, 16, 10);
    layout->addRow(tr("Time:"), m_pTimeLabel);
    layout->addRow(tr("Tag Name:"), m_pEditName);
    m_pEditName->setFocus();

    ReConnect(GetConfirmBtn(), this, &CTagEditDialog::OnConfirm);
}

void CTagEditDialog::SetTagTime(const QString& time)
{
    m_pTimeLabel->setText(time);
}

void CTagEditDialog::SetInputText(const QString& name)
{
    m_pEditName->setText(name);
    m_pEditName->selectAll();
}

void CTagEditDialog::OnConfirm()
{
    const QString name = m_pEditName->text().trimmed();
    if (name.isEmpty()) {
        m_pEditName->setFocus();
        CToolTip::ShowAtInput(m_pEditName, tr("Input cannot be empty."));
        return;
    }
    emit SignalSaveInput(m_pTimeLabel->text(), name);
    accept();
}

} // namespace Tesselkit
