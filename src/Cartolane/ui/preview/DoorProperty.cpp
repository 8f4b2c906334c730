#include "Cartolane/ui/preview/DoorProperty.h"

#include "Cartolane/ui/preview/AlarmDisplayModel.h"
#include "Strativa/PublicClientController.h"
#include "ui_uiDoorProperty.h"

#include <QHideEvent>

namespace Cartolane {

CDoorProperty::CDoorProperty(QWidget* pParent)
    : CBaseDialog(pParent),
      m_ui(std::make_unique<Ui::uiDoorProperty>()),
      m_pAlarmDisplayModel(new CAlarmDisplayModel(this))
{
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(Size);
    SetCloseBtnVisible(true);
    SetTitle(tr("Door Hotspot"));

    const QStringList listTabs = {tr("Preview Video"), tr("Card Record")};
    for (int i = 0; i < listTabs.size(); ++i) {
        m_ui->tabWidget->setTabText(i, listTabs[i]);
        m_ui->tabWidget->setTabToolTip(i, listTabs[i]);
    }
    m_ui->m_pCardRecordView->setModel(m_pAlarmDisplayModel);
}

CDoorProperty::~CDoorProperty() = default;

void CDoorProperty::SetDoorId(const std::string& strDoorId)
{
    m_strDoorId = strDoorId;
    RefreshCardRecords();
}

bool CDoorProperty::SetPreviewCamera(ID idCamera)
{
    return m_ui->m_pPreview->StartPreview(idCamera);
}

void CDoorProperty::RefreshCardRecords()
{
    m_pAlarmDisplayModel->Clear();
    const ovraclient::IPersonelManager* pPersonnel =
        Strativa::ClientController()->GetPersonelManager();
    if (m_strDoorId.empty() || !pPersonnel)
        return;

    std::vector<ovraclient::CardRecordStruct> vcRecords;
    pPersonnel->QueryCardRecords(m_strDoorId, vcRecords);
    for (const ovraclient::CardRecordStruct& struRecord : vcRecords)
        m_pAlarmDisplayModel->AddCardRecord(struRecord);
    m_ui->m_pCardRecordView->header()->resizeSections(QHeaderView::ResizeToContents);
}

void CDoorProperty::showEvent(QShowEvent*)
{
    RefreshCardRecords();
}

void CDoorProperty::hideEvent(QHideEvent* pEvent)
{
    // The spontaneous one only says that the client's window was minimised.
    if (!pEvent->spontaneous())
        OnCloseWindow();
}

void CDoorProperty::OnCloseWindow()
{
    m_ui->m_pPreview->StopPreview();
}

} // namespace Cartolane
