#include "Cartolane/ui/page/EmapUIInterface.h"

#include "Cartolane/ui/page/ElectronicMap.h"
#include "Cartolane/ui/page/tree/EmapMgrModel.h"
#include "Tesselkit/File.h"

#include <QPixmap>

namespace Cartolane {

CEmapUIInterface::CEmapUIInterface(ovraclient::IGroupManager* pHostClient)
    : m_pHostClient(pHostClient)
{}

CEmapUIInterface::~CEmapUIInterface()
{
    delete m_pPage.data();
}

QString CEmapUIInterface::GetDescription() const
{
    return tr("Add, modify, delete, and basic operations of Emap, the hotspot and hotzone "
              "configuration.");
}

QPixmap CEmapUIInterface::GetControlPanelIcon() const
{
    return QPixmap(":/OvraClient/ControlPanel/Images/ControlPanel/EMap.png");
}

QPixmap CEmapUIInterface::GetNavigationIcon() const
{
    return QPixmap(":/OvraClient/Navigate/Images/Public/Component/Navigate/EMap.png");
}

QPixmap CEmapUIInterface::GetMenuIcon() const
{
    return QPixmap(":/OvraClient/Menu/Images/System/Menu/MapView.png");
}

QWidget* CEmapUIInterface::GetPageWidget() const
{
    return m_pPage;
}

void CEmapUIInterface::CreatePage()
{
    if (!m_pPage) {
        m_pPage = new CElectronicMap;
        m_pPage->setStyleSheet(
            Tesselkit::CFile::ReadAll(":/OvraClient/Qss/Qss/Cartolane/Cartolane.qss"));
    }
    m_pPage->SetTreeModel(new CEmapMgrModel(m_pHostClient, m_pPage));
}

void CEmapUIInterface::HideHistoryFrame()
{
    if (m_pPage)
        m_pPage->HideHistoryFrame();
}

void CEmapUIInterface::ApplyEditRight()
{
    if (m_pPage)
        m_pPage->ApplyEditRight();
}

bool CEmapUIInterface::CloseAllPreviews()
{
    return m_pPage && m_pPage->CloseAllPreviews();
}

void CEmapUIInterface::ClosePreviewsAndPlayback()
{
    if (m_pPage)
        m_pPage->ClosePreviewsAndPlayback();
}

void CEmapUIInterface::ClosePreviewsOnExit()
{
    if (m_pPage)
        m_pPage->ClosePreviewsOnExit();
}

} // namespace Cartolane
