/*
 * Tells whether e-mail is configured and opens its settings dialog.
 */
#include "Strativa/PublicClientController.h"

#include "Strativa/Email.h"
#include "Strativa/EmailConfigDlg.h"
#include "Tesselkit/ScopedDialog.h"

namespace Strativa {

bool CPublicClientController::CheckEmailConfigEmpty() const
{
    // The sender alone decides, whatever else is filled in.
    return Email::LoadConfig().strSender.isEmpty();
}

void CPublicClientController::ShowEMailConfigWindow(QWidget* pParent)
{
    Tesselkit::CScopedDialog(new CEmailConfigDlg(pParent)).Run();
}

} // namespace Strativa
