#include "Cartolane/ui/preview/EmapCameraPlayWindow.h"

#include "Strativa/CameraRemoval.h"

namespace Cartolane {

CEmapCameraPlayWindow::CEmapCameraPlayWindow(QWidget* pParent)
    : CEventPlayWindow(&m_liveViewPlugin, pParent)
{}

CEmapCameraPlayWindow::~CEmapCameraPlayWindow()
{
    StopPreview();
}

bool CEmapCameraPlayWindow::StartPreview(ID idCamera)
{
    if (idCamera == m_iCameraID && IsPreview())
        return true;
    StopPreview();
    // Only a window that has shown a camera asks for the client's camera tree, which a large site
    // would otherwise build for every page.
    if (!std::exchange(m_bFollowsRemovals, true)) {
        Strativa::ConnectCameraRemoval(this, [this](ID idCamera) {
            if (idCamera == m_iCameraID)
                StopPreview();
        });
    }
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
