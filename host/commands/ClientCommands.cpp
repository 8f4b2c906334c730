#include "Strativa/PublicClientController.h"
#include "Strativa/SystemStatusMonitor.h"
#include "host/commands/CommandTable.h"
#include "host/commands/SiteCommands.h"
#include "host/site/Site.h"
#include "ovraclient/Plugin.h"

using namespace ovraclient;
using Strativa::ClientController;

namespace Host {

namespace {

/// The client's pages from which the operator can be sent to the map.
constexpr Word<const char*> Origins[] = {{"alarm-handling", "DealAlarmPlugin"},
                                         {"status-monitor", "AccessStatusMontorPlugin"},
                                         {"other", ""}};

template <bool Allowed>
Action PrepareRight(CSite& site, const CJsonNode& arguments)
{
    return [&site, scope = CRights::ReadScope(arguments)] { site.Rights().Set(scope, Allowed); };
}

Action PrepareSet(CSite& site, const CJsonNode& arguments)
{
    SettingsStruct struSettings = site.Settings().Get();
    const bool bDiskWasFull = struSettings.bDiskFull;
    struSettings.Read(arguments);
    const bool bLayout = arguments["toolbarOrder"].Exists() || arguments["toolbarShown"].Exists();
    return [&site, struSettings, bLayout, bDiskWasFull] {
        site.Settings().Set(struSettings);
        if (bLayout)
            emit ClientController()->SignalCustomPlayWindowToolBarChanged(struSettings.struToolbar);
        if (struSettings.bDiskFull && !bDiskWasFull)
            emit Strativa::SystemStatusMonitor()->SignalRecordSpaceNotEnough();
    };
}

Action PrepareLocate(CSite& site, const CJsonNode& arguments)
{
    const ElementKind enumKind = arguments["kind"].ToRow(ElementKinds).enumKind;
    if (enumKind == ElementKind::Camera || enumKind == ElementKind::AlarmOutput)
        arguments["kind"].Fail("only inputs, regions and doors can be located");
    const CElement& element = site.Groups().Get(enumKind, arguments["id"]);
    const unsigned int uNo = enumKind == ElementKind::AlarmInput
                                 ? element.GetView().GetID() + IEmap::AlarmInputOffset
                                 : element.GetNumber();
    return [strDevice = element.GetView().GetDeviceGUID(), uNo, enumKind] {
        IEmap* pEmap = ClientController()->GetEmapInfo();
        if (!pEmap)
            throw CInputError("locate: no plug-in offers a map service");
        pEmap->LocateHotspot(strDevice, uNo, enumKind != ElementKind::Region);
    };
}

Action PrepareReturnButton(const CJsonNode& arguments)
{
    return [pOrigin = arguments["origin"].ToWord(Origins, Origins[0].value)] {
        emit ClientController()->SignalShowFrame(pOrigin, {}, {}, {}, 0, false);
        emit ClientController()->SignalShowReturnBtn();
    };
}

} // namespace

void AddClientCommands(CCommandTable& table, CSite& site)
{
    table.Add({"deny RIGHT [camera=ID]", "Takes a right from the operator.",
               With(site, PrepareRight<false>)});
    table.Add({"allow RIGHT [camera=ID]", "Gives a right back.", With(site, PrepareRight<true>)});
    table.Add({"set [KEY=VALUE ...]", "Changes settings, with the keys of the site file.",
               With(site, PrepareSet)});
    table.Add({"locate KIND ID", "Has the map show an input, a region or a door.",
               With(site, PrepareLocate)});
    table.Add({"return-button ORIGIN",
               "Shows the button that leads back to alarm-handling, status-monitor or other.",
               PrepareReturnButton});
}

} // namespace Host
