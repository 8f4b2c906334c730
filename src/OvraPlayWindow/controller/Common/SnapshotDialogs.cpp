#include "OvraPlayWindow/controller/Common/SnapshotDialogs.h"

#include "OvraPlayWindow/ui/Dialog/CustomCaptureDialog.h"
#include "Strativa/InformationMgr.h"
#include "Strativa/PublicClientController.h"
#include "Strativa/SendEmailDlg.h"
#include "Tesselkit/PrintCaptureDialog.h"
#include "Tesselkit/RegExpValidator.h"
#include "Tesselkit/ScopedDialog.h"
#include "Tesselkit/Text.h"
#include "Tesselkit/WarningDlg.h"

#include <QDateTime>
#include <QFileInfo>

using Strativa::ClientController;
using Tesselkit::ConvertToUnicode;

namespace OvraPlayWindow {

namespace {

constexpr char TimeFormat[] = "yyyy-MM-dd hh:mm:ss";

} // namespace

std::optional<std::string> CSnapshotDialogs::Rename(QWidget* pParent, const QString& strTitle,
                                                    const std::string& strPath)
{
    const QString strName = ConvertToUnicode(strPath.substr(strPath.find_last_of("/\\") + 1));

    const Tesselkit::CScopedDialog pDialog(new CCustomCaptureDialog(pParent));
    pDialog->SetTitle(strTitle);
    pDialog->SetName(strName);
    pDialog->SetValidator(
        new Tesselkit::CRegExpValidator(CCustomCaptureDialog::MaxNameLength, pDialog));
    pDialog->SetImage(ConvertToUnicode(strPath), strName);
    if (!pDialog.Run())
        return std::nullopt;
    return Tesselkit::ConvertFromUnicode(pDialog->GetImagePath());
}

bool CSnapshotDialogs::Email(QWidget* pParent, const std::string& strCameraName,
                             const std::string& strPath)
{
    using Tesselkit::CWarningDlg;

    const QString strFile = ConvertToUnicode(strPath);
    if (QFileInfo(strFile).size() > MaxEmailBytes) {
        Strativa::InformationMgr()->ShowInformationAtScreenRightBottom(
            tr("The size of file(s) should be less than 5M."), pParent);
        return false;
    }
    const QString strBody = tr("Camera Name:") + ' ' + ConvertToUnicode(strCameraName) + '\n'
                            + tr("Create Time:") + ' '
                            + GetCreateTime(strPath).toString(TimeFormat);

    if (ClientController()->CheckEmailConfigEmpty()) {
        const QPointer<QWidget> pGuard = pParent;
        if (CWarningDlg::CheckMessageInfo(tr("Information"), tr("Do you want to configure email?"),
                                          pParent)
            != CWarningDlg::Confirmed) {
            return false;
        }
        ClientController()->ShowEMailConfigWindow(pGuard);
        if (pParent && !pGuard)
            return false;
    }

    const Tesselkit::CScopedDialog pDialog(
        new Strativa::CSendEmailDlg(pParent, {strFile}, tr("Email Snapshot"), strBody));
    pDialog->exec();
    return true;
}

void CSnapshotDialogs::Print(QWidget* pParent, const std::string& strCameraName,
                             const std::string& strPath, const QDateTime& dtTaken)
{
    const Tesselkit::CScopedDialog pDialog(new Tesselkit::CPrintCaptureDialog(pParent));
    pDialog->SetName(ConvertToUnicode(strCameraName));
    pDialog->SetPixmapPath(ConvertToUnicode(strPath));
    pDialog->SetTime(dtTaken.toString(TimeFormat));
    pDialog->LoadPrint();
    pDialog->exec();
}

QDateTime CSnapshotDialogs::GetCreateTime(const std::string& strPath)
{
    const std::int64_t tCreated = ClientController()->FindPictureFileByPath(strPath).tCreateTime;
    if (tCreated >= 0)
        return QDateTime::fromSecsSinceEpoch(tCreated);
    // The client's list of pictures may not have caught up with a file that was just written.
    return QFileInfo(ConvertToUnicode(strPath)).lastModified();
}

} // namespace OvraPlayWindow
