#pragma once

#include "Livora/PreviewObserver.h"
#include "OvraPlayWindow/controller/Event/PlayWindowEvent.h"

namespace OvraPlayWindow {

/// One notification of a live preview.
class CLiveViewEvent : public CPlayWindowEvent<CLiveViewEvent>
{
public:
    /// The preview of no camera has stopped.
    CLiveViewEvent();
    explicit CLiveViewEvent(const Livora::CPreviewObserver::Param& param);
    CLiveViewEvent(Livora::PreviewCode enumCode, ID idCamera, std::string strText = {},
                   int iErrorModule = 0, int iErrorCode = 0);

    Livora::PreviewCode GetCode() const { return m_enumCode; }
    ID GetCameraID() const { return m_idCamera; }
    /// Of a finished record file, its path.
    std::string GetText() const { return m_strText; }

private:
    Livora::PreviewCode m_enumCode;
    ID m_idCamera;
    std::string m_strText;
};

} // namespace OvraPlayWindow

Q_DECLARE_METATYPE(OvraPlayWindow::CLiveViewEvent)
