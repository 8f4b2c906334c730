#pragma once

#include "Cartolane/ui/preview/EmapLiveViewPlugin.h"
#include "OvraPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"

namespace Cartolane {

/// Plain live video of one camera of the client's groups, until the client deletes that camera.
class CEmapCameraPlayWindow : public CEventPlayWindow
{
    Q_OBJECT

public:
    explicit CEmapCameraPlayWindow(QWidget* pParent = nullptr);
    ~CEmapCameraPlayWindow() override;

    /// The camera that it already shows is left alone. After a failure it shows nothing.
    bool StartPreview(ID idCamera);
    void StopPreview();

private:
    CEmapLiveViewPlugin m_liveViewPlugin;
    ID m_iCameraID = ovraclient::InvalidID;
    bool m_bFollowsRemovals = false;
};

} // namespace Cartolane
