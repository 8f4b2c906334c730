#include "Cartolane/ui/preview/EmapCameraPlayWindow.h"

#include "Strativa/CameraRemoval.h"

namespace Cartolane {

CEmapCameraPlayWindow::CEmapCameraPlayWindow(QWidget* pParent)
    : CEventPlayWindow(&m_liveViewPlugin, pParent)
{
    Strativa::ConnectCameraRemoval(this, [this](ID idCamera) {
        if (idCamera == m_idCamera)
            StopPreview();
    });
}

CEmapCameraPlayWindow::~CEmapCameraPlayWindow()
{
    StopPreview();
}

bool CEmapCameraPlayWindow::StartPreview(ID idCamera)
{
    if (idCamera == m_idCamera && IsPreview())
        return true;
    StopPreview();
    if (idCamera == ovraclient::InvalidID
        || !CEventPlayWindow::StartPreview(idCamera, ovraclient::Stream::Default))
        return false;
    m_idCamera = idCamera;
    return true;
}

void CEmapCameraPlayWindow::StopPreview()
{
    m_idCamera = ovraclient::InvalidID;
    CEventPlayWindow::StopPreview();
}

} // namespace Cartolane
