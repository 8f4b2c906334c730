/*
 * Ties a hotspot to its host element, whose stored id outlasts the pointer.
 */
#include "Cartolane/data/HotSpot.h"

#include "Cartolane/PluginContext.h"
#include "Cartolane/data/HotSpotKinds.h"

namespace Cartolane {

CHotSpot::CHotSpot(const HotSpotRecord& record, ovraclient::IElement* pElement)
    : CMapElement(record),
      m_enumKind(record.Type),
      m_iEntityID(record.EntityID),
      m_pElement(pElement)
{}

bool CHotSpot::IsOtherElement(const ovraclient::IElement* pElement) const
{
    return pElement && static_cast<int>(pElement->GetID()) != m_iEntityID;
}

bool CHotSpot::ReleaseElement()
{
    // The exchange lets only one caller get the pointer, even across threads; later calls see null
    // and answer false.
    ovraclient::IElement* pElement = m_pElement.exchange(nullptr);
    ovraclient::IGroupManager* pHost = CPluginContext::Instance()->GetHostClient();
    return pElement && pHost && GetKindInfo(m_enumKind).Release(*pHost, pElement);
}

} // namespace Cartolane
