#include "host/site/Camera.h"
#include "host/site/Elements.h"
#include "host/site/Site.h"

#include <QFile>

#include <set>

using namespace ovraclient;

namespace Host {

namespace {

constexpr Word<int> SpecialEventTypes[] = {{"none", EventType::None},
                                           {"dropped", EventType::Dropped}};

void RefuseTaken(const CJsonNode& node, bool bTaken)
{
    if (bTaken)
        node.Fail("is taken already");
}

/// Alarms find their element by GUID, so a shared one would light the wrong hotspot.
void ClaimGUID(std::set<StrGUID>& setTaken, const CElement& element, const CJsonNode& node)
{
    const StrGUID strGUID = element.GetView().GetGUID();
    RefuseTaken(node["guid"], !strGUID.empty() && !setTaken.insert(strGUID).second);
}

} // namespace

std::unique_ptr<CSite> CSite::Load(const QString& strFile)
{
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly))
        throw CInputError(QuoteInput(strFile) + ": " + file.errorString());
    return std::make_unique<CSite>(file.readAll(), strFile);
}

CSite::CSite(const QByteArray& json, const QString& strFile)
{
    const CJsonNode root = CJsonNode::Parse(json, strFile);
    for (const CJsonNode& device : root["devices"].ToList())
        m_devices.Add(ReadDevice(device));
    ReadElements(root);
    for (const CJsonNode& group : root["groups"].ToList())
        m_groups.AddGroup(ReadGroup(group));
    for (const CJsonNode& denied : root["denied"].ToList()) {
        if (denied["camera"].Exists())
            m_groups.Get(ElementKind::Camera, denied["camera"]);
        m_rights.Set(CRights::ReadScope(denied), false);
    }
    for (const CJsonNode& entry : root["eventTypes"].ToList()) {
        const int iAlarmType = ReadAlarmType(entry["alarm"]).iCode;
        m_mapEventTypes[iAlarmType] = entry["event"].ToCode(SpecialEventTypes, iAlarmType);
    }
    m_settings.With([&](SettingsStruct& struSettings) { struSettings.Read(root["settings"]); });
    root.RefuseUnknownKeys();
}

std::shared_ptr<CDevice> CSite::ReadDevice(const CJsonNode& node)
{
    auto pDevice = std::make_shared<CDevice>(node);
    RefuseTaken(node["id"], m_devices.Find(pDevice->GetID()));
    RefuseTaken(node["guid"], m_devices.GetDeviceByGUID(pDevice->GetDeviceStruct().strGUID));
    return pDevice;
}

std::shared_ptr<CElement> CSite::ReadElement(ElementKind enumKind, const CJsonNode& node)
{
    std::shared_ptr<CElement> pElement = MakeElement(enumKind, node);
    std::set<StrGUID> setGUIDs;
    for (const CElement* pOther : m_groups.GetElements(enumKind))
        setGUIDs.insert(pOther->GetView().GetGUID());
    ClaimGUID(setGUIDs, *pElement, node);
    return pElement;
}

std::shared_ptr<CElement> CSite::MakeElement(ElementKind enumKind, const CJsonNode& node)
{
    RefuseTaken(node["id"], m_groups.Find(enumKind, node["id"].ToID()));
    CDevice& device = m_devices.Get(node["device"]);
    switch (enumKind) {
    case ElementKind::Camera:
        return CCamera::Read(node, device, m_groups);
    case ElementKind::AlarmInput:
        return std::make_shared<CAlarmInput>(node, device);
    case ElementKind::Region:
        return std::make_shared<CRegion>(node, device);
    case ElementKind::Door:
        return std::make_shared<CDoor>(node, device);
    case ElementKind::AlarmOutput:
        break;
    }
    return std::make_shared<CAlarmOutput>(node, device);
}

std::shared_ptr<CGroup> CSite::ReadGroup(const CJsonNode& node)
{
    const ID idGroup = node["id"].ToID();
    RefuseTaken(node["id"], m_groups.FindGroup(idGroup));
    auto pGroup = std::make_shared<CGroup>(idGroup, node["name"].ToName());
    for (const ElementKindInfo& kind : ElementKinds) {
        for (const CJsonNode& member : node[kind.pListKey].ToList()) {
            const ID idElement = m_groups.Get(kind.enumKind, member).GetView().GetID();
            if (!pGroup->Insert(kind.enumKind, idElement))
                member.Fail("is listed twice");
        }
    }
    return pGroup;
}

void CSite::ReadElements(const CJsonNode& root)
{
    for (const ElementKindInfo& kind : ElementKinds) {
        std::set<StrGUID> setGUIDs;
        for (const CJsonNode& node : root[kind.pListKey].ToList()) {
            std::shared_ptr<CElement> pElement = MakeElement(kind.enumKind, node);
            ClaimGUID(setGUIDs, *pElement, node);
            m_groups.AddElement(std::move(pElement));
        }
    }
    for (const ElementKindInfo& kind : ElementKinds) {
        for (const CJsonNode& node : root[kind.pListKey].ToList())
            CheckReferences(kind.enumKind, node);
    }
}

void CSite::CheckReferences(ElementKind enumKind, const CJsonNode& element) const
{
    if (enumKind == ElementKind::Camera && element["door"].Exists())
        m_groups.Get(ElementKind::Door, element["door"]);
    for (const CJsonNode& linkage : element["linkages"].ToList()) {
        for (const CJsonNode& camera : linkage["cameras"].ToList())
            m_groups.Get(ElementKind::Camera, camera);
    }
}

} // namespace Host
