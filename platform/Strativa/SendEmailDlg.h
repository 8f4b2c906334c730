#pragma once

#include "Tesselkit/BaseDialogWithBottom.h"

#include <QStringList>

#include <memory>

namespace Ui {
class SendEmailForm;
}

namespace Strativa {

/// Lets the operator address and edit a message. It is accepted once the message is in the outbox.
class CSendEmailDlg : public Tesselkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    /// `attachments` are paths of files.
    CSendEmailDlg(QWidget* pParent, const QStringList& attachments, const QString& strSubject,
                  const QString& strBody);
    ~CSendEmailDlg() override;

private:
    void OnSend();

    std::unique_ptr<Ui::SendEmailForm> m_ui;
    const QStringList m_attachments;
};

} // namespace Strativa
