#include "Cartolane/ui/canvas/EMapAddMap.h"

#include "Cartolane/ui/canvas/MapPicture.h"
#include "Strativa/InformationMgr.h"
#include "Tesselkit/RegExpValidator.h"
#include "Tesselkit/ToolTip.h"
#include "ui_EMapInputInfo.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QTime>

namespace Cartolane {

namespace {

constexpr int MaxNameLength = 32;
constexpr QSize DialogSize(320, 200);

} // namespace

CEMapAddMap::CEMapAddMap(QWidget* pParent)
    : CBaseDialogWithBottom(pParent), m_ui(std::make_unique<Ui::CEMapInputInfo>())
{
    m_ui->setupUi(GetSetUpUiWidget());
    SetTitle(tr("Map Information"));
    SetCloseBtnVisible(true);
    ReConnect(GetConfirmBtn(), this, &CEMapAddMap::ClickedOKBtn);

    m_ui->m_pComboPath->SetFileMode(QFileDialog::ExistingFile);
    m_ui->m_pComboPath->SetTitle(tr("Open Image File"));
    m_ui->m_pComboPath->SetFilter("Image Files (*.png *.jpg *.bmp)");
    m_ui->m_pEditName->setValidator(new Tesselkit::CRegExpValidator(MaxNameLength, this));
    m_ui->m_pEditName->setFocus();
    resize(DialogSize);
}

CEMapAddMap::~CEMapAddMap() = default;

void CEMapAddMap::SetMapName(const QString& strName)
{
    m_ui->m_pEditName->setText(strName);
}

void CEMapAddMap::SetFilePath(const QString& strPath)
{
    m_ui->m_pComboPath->clear();
    m_ui->m_pComboPath->addItem(strPath);
}

QString CEMapAddMap::GetMapName() const
{
    return m_ui->m_pEditName->text().trimmed();
}

void CEMapAddMap::keyPressEvent(QKeyEvent* pEvent)
{
    switch (pEvent->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        ClickedOKBtn();
        break;
    default:
        CBaseDialogWithBottom::keyPressEvent(pEvent);
    }
}

void CEMapAddMap::ClickedOKBtn()
{
    using Tesselkit::CToolTip;

    if (GetMapName().isEmpty()) {
        CToolTip::ShowAtInput(m_ui->m_pEditName, tr("Name cannot be empty."));
        return;
    }
    const QString strChosen = m_ui->m_pComboPath->currentText();
    if (strChosen.isEmpty()) {
        CToolTip::ShowAtInput(m_ui->m_pComboPath, tr("File path cannot be empty."));
        return;
    }
    m_strFilePath = strChosen;
    if (!QFileInfo::exists(strChosen)) {
        CToolTip::ShowAtInput(m_ui->m_pComboPath, tr("This file is not exist."));
        return;
    }

    const QImage picture = ReadMapPicture(strChosen);
    const QString strCopy =
        picture.isNull() ? QString() : StoreMapPicture(picture, QTime::currentTime());
    if (strCopy.isEmpty()) {
        Strativa::InformationMgr()->ShowInformationAtScreenRightBottom(tr("Load map file failed."),
                                                                       this);
        return;
    }
    m_strFilePath = strCopy;
    accept();
}

} // namespace Cartolane
