#include "Strativa/PublicClientController.h"

#include "Strativa/Email.h"
#include "Strativa/EmailConfigDlg.h"

#include <QPointer>

namespace Strativa {

bool CPublicClientController::CheckEmailConfigEmpty() const
{
    return Email::LoadConfig().strSender.isEmpty();
}

void CPublicClientController::ShowEMailConfigWindow(QWidget* pParent)
{
    // The parent may go, and take the dialog with it, while the dialog is open.
    const QPointer<CEmailConfigDlg> pDialog = new CEmailConfigDlg(pParent);
    pDialog->exec();
    delete pDialog;
}

} // namespace Strativa
