#include "Strativa/PublicClientController.h"
#include "host/commands/CommandTable.h"
#include "host/commands/SiteCommands.h"
#include "host/site/Site.h"

using namespace ovraclient;

namespace Host {

namespace {

constexpr char GroupWord[] = "group";
constexpr char DeviceWord[] = "device";

// "kind" is a key of a camera's entry, so these commands call the resource's kind "what".
bool Names(const CJsonNode& arguments, const char* pWord)
{
    return arguments["what"].ToQString() == pWord;
}

ElementKind ReadKind(const CJsonNode& arguments)
{
    return arguments["what"].ToRow(ElementKinds).enumKind;
}

ID ReadGroupID(CSite& site, const CJsonNode& node)
{
    if (!site.Groups().FindGroup(node.ToID()))
        node.Fail(QString("there is no group %1").arg(node.ToID()));
    return node.ToID();
}

void AnnounceDevices(CSite& site)
{
    QMetaObject::invokeMethod(
        Strativa::ClientController(), [iCount = site.CountDevices(DeviceType::AccessController)] {
            emit Strativa::ClientController()->SignalSupportDeviceTypeUpdated();
            emit Strativa::ClientController()->SignalACSDataChanged(iCount);
        });
}

void DeleteDevice(CSite& site, const CDevice& device)
{
    for (const ElementKindInfo& kind : ElementKinds) {
        for (const CElement* pElement : site.Groups().GetElements(kind.enumKind)) {
            if (&pElement->GetDevice() == &device)
                site.Groups().DeleteElement(kind.enumKind, pElement->GetView().GetID());
        }
    }
    site.Devices().Delete(device.GetID());
    AnnounceDevices(site);
}

Action PrepareAdd(CSite& site, const CJsonNode& arguments)
{
    if (Names(arguments, GroupWord))
        return [&site, pGroup = site.ReadGroup(arguments)] { site.Groups().AddGroup(pGroup); };
    if (Names(arguments, DeviceWord)) {
        return [&site, pDevice = site.ReadDevice(arguments)] {
            site.Devices().Add(pDevice);
            AnnounceDevices(site);
        };
    }
    const ID idGroup = ReadGroupID(site, arguments["group"]);
    return [&site, idGroup, pElement = site.ReadElement(ReadKind(arguments), arguments)] {
        site.Groups().AddElement(pElement);
        site.Groups().AddToGroup(idGroup, pElement->GetKind(), pElement->GetView().GetID());
    };
}

Action PrepareJoin(CSite& site, const CJsonNode& arguments)
{
    const ElementKind enumKind = ReadKind(arguments);
    const ID idElement = site.Groups().Get(enumKind, arguments["id"]).GetView().GetID();
    return [&site, enumKind, idElement, idGroup = ReadGroupID(site, arguments["group"])] {
        site.Groups().AddToGroup(idGroup, enumKind, idElement);
    };
}

Action PrepareRename(CSite& site, const CJsonNode& arguments)
{
    const std::string strName = arguments["name"].ToName();
    if (Names(arguments, GroupWord)) {
        return [&site, strName, idGroup = ReadGroupID(site, arguments["id"])] {
            site.Groups().RenameGroup(idGroup, strName);
        };
    }
    const CElement& element = site.Groups().Get(ReadKind(arguments), arguments["id"]);
    return [&site, &element, strName] {
        site.Groups().RenameElement(element.GetKind(), element.GetView().GetID(), strName);
    };
}

Action PrepareDelete(CSite& site, const CJsonNode& arguments)
{
    if (Names(arguments, GroupWord)) {
        return [&site, idGroup = ReadGroupID(site, arguments["id"])] {
            site.Groups().DeleteGroup(idGroup);
        };
    }
    if (Names(arguments, DeviceWord))
        return
            [&site, &device = site.Devices().Get(arguments["id"])] { DeleteDevice(site, device); };
    const CElement& element = site.Groups().Get(ReadKind(arguments), arguments["id"]);
    return [&site, &element] {
        site.Groups().DeleteElement(element.GetKind(), element.GetView().GetID());
    };
}

} // namespace

void AddResourceCommands(CCommandTable& table, CSite& site)
{
    table.Add({"add WHAT ID NAME [device=ID group=ID] [KEY=VALUE ...]",
               "Adds a group, a device or an element, with the keys of the site file.",
               With(site, PrepareAdd), AnyThread});
    table.Add({"join WHAT ID GROUP", "Lists an element in one more group.", With(site, PrepareJoin),
               AnyThread});
    table.Add({"rename WHAT ID NAME", "Renames a group or an element.", With(site, PrepareRename),
               AnyThread});
    table.Add({"delete WHAT ID", "Deletes a group, an element, or a device with its elements.",
               With(site, PrepareDelete), AnyThread});
}

} // namespace Host
