#include "OvraPlayWindow/ui/Dialog/LinkageAccessPoint.h"

#include "OvraPlayWindow/ui/Dialog/CombinationModelWithClearItem.h"
#include "Strativa/LogicModel.h"
#include "Strativa/LogicRoles.h"
#include "Strativa/PublicClientController.h"
#include "ui_LinkageAccessPointDialog.h"

#include <QKeyEvent>

namespace OvraPlayWindow {

namespace {
constexpr QSize DialogSize(400, 200);
}

CLinkageAccessPoint::CLinkageAccessPoint(QWidget* pParent)
    : CBaseDialogWithBottom(pParent),
      m_pUi(std::make_unique<Ui::CLinkageAccessPointDialog>()),
      m_pDoorGroupModel(Strativa::ClientController()->GetDoorGroupMgrModel())
{
    SetTitle(tr("Linkage Access Point Configure"));
    m_pUi->setupUi(GetSetUpUiWidget());
    setFixedSize(DialogSize);
    SetCloseBtnVisible(true);
    m_pUi->label->setText(tr("Linkage Access Point") + ":");

    OnEnableLinkageAccessPoint();
    connect(m_pUi->m_pEnableCheckBox, &QCheckBox::stateChanged, this,
            &CLinkageAccessPoint::OnEnableLinkageAccessPoint);
    ReConnect(GetConfirmBtn(), this, &CLinkageAccessPoint::OnOKBtnClicked);

    if (!m_pDoorGroupModel)
        return;
    auto* pModel = new CCombinationModelWithClearItem(this);
    pModel->AddModel(m_pDoorGroupModel);
    CGroupComboBox* pPicker = m_pUi->m_pLinkageAccessPoint;
    pPicker->SetLocationModel(pModel);
    pPicker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(pPicker, &CGroupComboBox::SignalPressed, this,
            &CLinkageAccessPoint::OnComboBoxTriggerAccessPointPressed);
}

CLinkageAccessPoint::~CLinkageAccessPoint() = default;

void CLinkageAccessPoint::SetAccessPointID(ID idDoor)
{
    m_uAccessPointID = idDoor;
    if (idDoor == ovraclient::InvalidID || !m_pDoorGroupModel)
        return;
    m_pUi->m_pEnableCheckBox->setChecked(true);
    const QAbstractItemModel* pModel = m_pUi->m_pLinkageAccessPoint->GetLocationModel();
    const QModelIndexList listHits =
        pModel->match(pModel->index(0, 0), Strativa::DoorIDRole, idDoor, 1,
                      Qt::MatchExactly | Qt::MatchRecursive);
    m_pUi->m_pLinkageAccessPoint->SetCurrentIndex(listHits.value(0));
}

void CLinkageAccessPoint::keyPressEvent(QKeyEvent* pEvent)
{
    const int iKey = pEvent->key();
    if (iKey == Qt::Key_Return || iKey == Qt::Key_Enter || iKey == Qt::Key_Select)
        OnOKBtnClicked();
    else
        CBaseDialogWithBottom::keyPressEvent(pEvent);
}

void CLinkageAccessPoint::OnOKBtnClicked()
{
    const QVariant door = m_pUi->m_pLinkageAccessPoint->CurrentIndex().data(Strativa::DoorIDRole);
    const bool bLinked = m_pUi->m_pEnableCheckBox->isChecked() && door.isValid();
    m_uAccessPointID = bLinked ? door.toUInt() : ovraclient::InvalidID;
    accept();
}

void CLinkageAccessPoint::OnEnableLinkageAccessPoint()
{
    const bool bEnabled = m_pUi->m_pEnableCheckBox->isChecked();
    m_pUi->label->setEnabled(bEnabled);
    m_pUi->m_pLinkageAccessPoint->setEnabled(bEnabled);
}

void CLinkageAccessPoint::OnComboBoxTriggerAccessPointPressed(const QModelIndex& miIndex)
{
    if (!CCombinationModelWithClearItem::IsClearItem(miIndex))
        return;
    m_pUi->m_pLinkageAccessPoint->ClearSelection();
    m_pUi->m_pLinkageAccessPoint->HidePopup();
}

} // namespace OvraPlayWindow
