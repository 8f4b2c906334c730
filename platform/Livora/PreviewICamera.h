#pragma once

#include "Livora/BasePreview.h"

namespace ovraclient {
class ICamera;
}

namespace Livora {

/// The preview of one of the client's cameras.
class CPreviewICamera final : public CBasePreview
{
public:
    /// Stops a running preview before the bases go, as the stream's thread calls into them.
    ~CPreviewICamera() override;

    /// The camera of the next start; null for none.
    void SetParam(ovraclient::ICamera* pCamera) { m_pCamera = pCamera; }
    ovraclient::ICamera* GetPreviewCamera() const { return m_pCamera; }

    /// Stops a running preview first. The picture covers `pWindow` on a sibling widget, named
    /// "VideoSurface", that lies just above it and lets the mouse through.
    bool StartPreview(QWidget* pWindow, int iStreamType);

private:
    ovraclient::ICamera* m_pCamera = nullptr;
};

} // namespace Livora
