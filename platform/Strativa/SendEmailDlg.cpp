#include "Strativa/SendEmailDlg.h"

#include "Strativa/Email.h"
#include "Strativa/InformationMgr.h"
#include "Tesselkit/ToolTip.h"
#include "ui_SendEmailForm.h"

#include <QFileInfo>

namespace Strativa {

CSendEmailDlg::CSendEmailDlg(QWidget* pParent, const QStringList& attachments,
                             const QString& strSubject, const QString& strBody)
    : CBaseDialogWithBottom(pParent),
      m_ui(std::make_unique<Ui::SendEmailForm>()),
      m_attachments(attachments)
{
    m_ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Send Email"));
    SetCloseBtnVisible(true);
    GetConfirmBtn()->setText(tr("Send"));
    ReConnect(GetConfirmBtn(), this, &CSendEmailDlg::OnSend);

    QStringList names;
    for (const QString& strPath : attachments)
        names << QFileInfo(strPath).fileName();
    m_ui->m_pEditAttachments->setText(names.join(", "));
    m_ui->m_pEditRecipients->setText(Email::LoadConfig().recipients.join(", "));
    m_ui->m_pEditSubject->setText(strSubject);
    m_ui->m_pEditBody->setPlainText(strBody);
    m_ui->m_pEditRecipients->setFocus();
}

CSendEmailDlg::~CSendEmailDlg() = default;

void CSendEmailDlg::OnSend()
{
    const Email::Message message{
        Email::LoadConfig().strSender, Email::ParseAddresses(m_ui->m_pEditRecipients->text()),
        m_ui->m_pEditSubject->text(), m_ui->m_pEditBody->toPlainText(), m_attachments};
    const auto tell = [this](const QString& strText) {
        InformationMgr()->ShowInformationAtScreenRightBottom(strText, parentWidget());
    };

    if (message.strSender.isEmpty()) {
        tell(tr("Email is not configured."));
    } else if (message.recipients.isEmpty()) {
        Tesselkit::CToolTip::ShowAtInput(m_ui->m_pEditRecipients, tr("Enter email addresses."));
    } else if (!Email::Send(message)) {
        tell(tr("The email could not be written."));
    } else {
        tell(tr("The email was put into the outbox."));
        accept();
    }
}

} // namespace Strativa
