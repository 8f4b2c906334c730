#include "host/site/Element.h"

#include "host/site/JsonNode.h"

namespace Host {

CElement::CElement(ElementKind enumKind, const CJsonNode& node, CDevice& device)
    : m_nID(node["id"].ToID()),
      m_strGUID(node["guid"].ToString(InfoOf(enumKind).pName + ('-' + std::to_string(m_nID)))),
      m_name(node["name"].ToName()),
      m_enumKind(enumKind),
      m_device(device),
      m_iNumber(node[enumKind == ElementKind::Camera ? "channel" : "number"].ToInt(m_nID, 0)),
      m_linkages(node["linkages"])
{}

} // namespace Host
