#include "Cartolane/ui/preview/EmapCameraPlayWindow.h"

#include "Strativa/CameraRemoval.h"

namespace Cartolane {

CEmapCameraPlayWindow::CEmapCameraPlayWindow(QWidget* pParent)
    : CEventPlayWindow(&m_liveViewPlugin, pParent)
{
    Strativa::ConnectCameraRemoval(this, [this](ID idCamera) {
        if (idCamera == m_iCameraID)
            StopPreview();
    });
}

CEmapCameraPlayWindow::~CEmapCameraPlayWindow()
{
    StopPreview();
}

bool CEmapCameraPlayWindow::StartPreview(ID idCamera)
{
    if (idCamera == m_iCameraID && IsPreview())
        return true;
    StopPreview();
    if (idCamera == ovraclient::InvalidID
        || !CEventPlayWindow::StartPreview(idCamera, ovraclient::Stream::Default))
        return false;
    m_iCameraID = idCamera;
    return true;
}

void CEmapCameraPlayWindow::StopPreview()
{
    m_iCameraID = ovraclient::InvalidID;
    CEventPlayWindow::StopPreview();
}

} // namespace Cartolane
