/*
 * Builds the record of a live preview's notification; the default constructor and the one for an
 * observer's parameters delegate to the one that takes single values, so code, camera, text and
 * error pair are set in one place.
 */
#include "OvraPlayWindow/controller/Event/LiveViewEvent.h"

namespace OvraPlayWindow {

CLiveViewEvent::CLiveViewEvent()
    : CLiveViewEvent(Livora::PreviewCode::Stopped, ovraclient::InvalidID)
{}

CLiveViewEvent::CLiveViewEvent(const Livora::CPreviewObserver::Param& param)
    : CLiveViewEvent(param.enumCode, param.nCameraID, param.strText, param.iErrorModule,
                     param.iErrorCode)
{}

CLiveViewEvent::CLiveViewEvent(Livora::PreviewCode enumCode, ID idCamera, std::string strText,
                               int iErrorModule, int iErrorCode)
    : CPlayWindowEvent(iErrorModule, iErrorCode),
      m_enumCode(enumCode),
      m_idCamera(idCamera),
      m_strText(std::move(strText))
{}

} // namespace OvraPlayWindow
