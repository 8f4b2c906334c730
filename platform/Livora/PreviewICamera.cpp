#include "Livora/PreviewICamera.h"

#include "Sonavi/MediaError.h"
#include "ovraclient/Camera.h"

namespace Livora {

CPreviewICamera::~CPreviewICamera()
{
    StopPreview();
}

bool CPreviewICamera::StartPreview(QWidget* pWindow, int iStreamType)
{
    if (!m_pCamera)
        return Sonavi::Fail(Sonavi::MediaCode::InvalidParameter);
    return Start(pWindow, m_pCamera->GetCameraStruct(), m_pCamera->GetMedia(), iStreamType);
}

} // namespace Livora
