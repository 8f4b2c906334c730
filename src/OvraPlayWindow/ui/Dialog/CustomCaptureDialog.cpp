#include "OvraPlayWindow/ui/Dialog/CustomCaptureDialog.h"

#include "Strativa/PublicClientController.h"
#include "Tesselkit/Text.h"
#include "Tesselkit/ToolTip.h"
#include "ui_CustomCaptureDialog.h"

#include <QFile>
#include <QKeyEvent>

namespace OvraPlayWindow {

namespace {

constexpr QSize DialogSize(491, 430);
constexpr QSize NameEditSize(379, 28);
constexpr QSize PictureLabelSize(382, 260);
constexpr QSize LargestPicture(380, 260);

QString WithExtension(const QString& strName)
{
    const bool bBitmap =
        Strativa::ClientController()->GetSnapshotPicType() == ovraclient::ISystemConfig::Bmp;
    const QString strExtension = bBitmap ? ".bmp" : ".jpg";
    if (strName.endsWith(strExtension))
        return strName;
    const int iRoom = CCustomCaptureDialog::MaxNameLength - strExtension.size();
    return Tesselkit::CutToBytes(strName, iRoom) + strExtension;
}

} // namespace

CCustomCaptureDialog::CCustomCaptureDialog(QWidget* pParent)
    : CBaseDialogWithBottom(pParent), m_pUi(std::make_unique<Ui::CCustomCaptureDialog>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(DialogSize);
    m_pUi->m_pEditName->setFixedSize(NameEditSize);
    m_pUi->m_pLabelPic->setFixedSize(PictureLabelSize);
    m_pUi->m_pLabelPic->setAlignment(Qt::AlignCenter);
    // Beside the captions these sizes need more width than the form gives.
    m_pUi->gridLayout->setSizeConstraint(QLayout::SetMinimumSize);
    m_pUi->m_pEditName->setFocus();

    ReConnect(GetConfirmBtn(), this, &CCustomCaptureDialog::OnOKBtnClicked);
    ReConnect(GetCancelBtn(), this, &CCustomCaptureDialog::OnCancelBtnClicked);
    SetCloseBtnVisible(true);
}

CCustomCaptureDialog::~CCustomCaptureDialog() = default;

void CCustomCaptureDialog::SetName(const QString& strName)
{
    m_pUi->m_pEditName->setText(strName);
}

void CCustomCaptureDialog::SetValidator(const QValidator* pValidator)
{
    if (pValidator)
        m_pUi->m_pEditName->setValidator(pValidator);
}

void CCustomCaptureDialog::SetImage(const QString& strPath, const QString& strName)
{
    m_strImagePath = strPath;
    m_strImageName = strName;

    const QImage image(strPath);
    if (image.isNull()) {
        m_pUi->m_pLabelPic->clear();
        return;
    }
    m_pUi->m_pLabelPic->setPixmap(QPixmap::fromImage(image.scaled(
        image.size().boundedTo(LargestPicture), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
}

void CCustomCaptureDialog::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnOKBtnClicked();
        break;
    case Qt::Key_Close:
        OnCancelBtnClicked();
        break;
    default:
        CBaseDialogWithBottom::keyPressEvent(pEvent);
    }
}

void CCustomCaptureDialog::OnOKBtnClicked()
{
    const QString strFault = Rename(m_pUi->m_pEditName->text().trimmed());
    if (strFault.isEmpty())
        accept();
    else
        Tesselkit::CToolTip::ShowAtInput(m_pUi->m_pEditName, strFault);
}

QString CCustomCaptureDialog::Rename(const QString& strTyped)
{
    if (strTyped.isEmpty())
        return tr("Input cannot be empty.");
    if (strTyped.toUtf8().size() > MaxNameLength)
        return tr("Input cannot exceed 64 characters.");
    if (strTyped.contains('/') || strTyped.contains('\\'))
        return tr("The name cannot contain / or \\.");

    const QString strName = WithExtension(strTyped);
    const QString strPath =
        m_strImagePath.left(m_strImagePath.size() - m_strImageName.size()) + strName;
    if (strPath != m_strImagePath && !QFile::rename(m_strImagePath, strPath))
        return tr("The file already exists. Please modify your name!");
    m_strImagePath = strPath;
    m_strImageName = strName;
    return {};
}

void CCustomCaptureDialog::OnCancelBtnClicked()
{
    if (QFile::exists(m_strImagePath))
        QFile::remove(m_strImagePath);
    reject();
}

} // namespace OvraPlayWindow
