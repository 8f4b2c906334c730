#include "Strativa/EmailConfigDlg.h"

#include "Strativa/Email.h"
#include "Strativa/InformationMgr.h"
#include "Tesselkit/ToolTip.h"
#include "ui_EmailConfigForm.h"

namespace Strativa {

CEmailConfigDlg::CEmailConfigDlg(QWidget* pParent)
    : CBaseDialogWithBottom(pParent), m_ui(std::make_unique<Ui::EmailConfigForm>())
{
    m_ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Email Configuration"));
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), this, &CEmailConfigDlg::OnConfirm);

    const Email::Config config = Email::LoadConfig();
    m_ui->m_pEditSender->setText(config.strSender);
    m_ui->m_pEditRecipients->setText(config.recipients.join(", "));
    m_ui->m_pEditSender->setFocus();
}

CEmailConfigDlg::~CEmailConfigDlg() = default;

void CEmailConfigDlg::OnConfirm()
{
    const QStringList senders = Email::ParseAddresses(m_ui->m_pEditSender->text());
    const QString strRecipients = m_ui->m_pEditRecipients->text().trimmed();
    const QStringList recipients = Email::ParseAddresses(strRecipients);

    if (senders.size() != 1)
        Tesselkit::CToolTip::ShowAtInput(m_ui->m_pEditSender, tr("Enter one email address."));
    else if (recipients.isEmpty() && !strRecipients.isEmpty())
        Tesselkit::CToolTip::ShowAtInput(m_ui->m_pEditRecipients, tr("Enter email addresses."));
    else if (!Email::SaveConfig({senders.first(), recipients}))
        InformationMgr()->ShowInformationAtScreenRightBottom(
            tr("The email settings could not be saved."), this);
    else
        accept();
}

} // namespace Strativa
