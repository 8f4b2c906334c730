#include "Featrin/Cache.h"
#include "Sarnic/SarnicSDK.h"
#include "host/commands/CommandTable.h"
#include "host/commands/SiteCommands.h"
#include "host/devices/SimulatedDevice.h"
#include "host/site/Site.h"

namespace Host {

namespace {

using Mode = CPictureServer::Mode;
using Picture = CPictureServer::Picture;

constexpr Word<Mode> PictureModes[] = {{"normal", Mode::Normal},
                                       {"slow", Mode::Slow},
                                       {"failing", Mode::Failing},
                                       {"endless", Mode::Endless},
                                       {"garbage", Mode::Garbage}};
constexpr Word<Picture> Pictures[] = {{"scene", Picture::Scene}, {"portrait", Picture::Portrait}};

CSimulatedDevice& ReadDevice(CSite& site, const CJsonNode& arguments)
{
    return *site.Devices().Get(arguments["device"]).GetSimulation();
}

/// Empty for every request.
QString ReadRequest(const CJsonNode& node)
{
    QString strRequest = node.ToQString("");
    if (node.Exists() && !Request::GetAll().contains(strRequest))
        node.Fail("expected one of " + Request::GetAll().join(", "));
    return strRequest;
}

Action PrepareRefuse(CSite& site, const CJsonNode& arguments)
{
    CCommandGate::Refusal refusal;
    refusal.strRequest = ReadRequest(arguments["request"]);
    refusal.iCode = arguments["code"].ToInt(refusal.iCode);
    refusal.error = arguments["error"].ToInt(refusal.error, 1);
    refusal.bQueries = arguments["queries"].ToBool(refusal.bQueries);
    return [&device = ReadDevice(site, arguments), refusal] { device.Gate().Refuse(refusal); };
}

Action PrepareObey(CSite& site, const CJsonNode& arguments)
{
    return [&device = ReadDevice(site, arguments), strRequest = ReadRequest(arguments["request"])] {
        device.Gate().Obey(strRequest);
    };
}

Action PrepareDeicing(CSite& site, const CJsonNode& arguments)
{
    const Sarnic::Result result = arguments["result"].ToInt({}, 0);
    return [&device = ReadDevice(site, arguments), result] {
        device.Gate().Obey(Request::Deicing);
        if (result != Sarnic::Error::None)
            device.Gate().Refuse({Request::Deicing, CCommandGate::Refusal::AnyCode, result, false});
    };
}

Action PrepareClock(CSite& site, const CJsonNode& arguments)
{
    return [&device = ReadDevice(site, arguments), iOffset = arguments["offset"].ToInt()] {
        device.SetClockOffset(iOffset);
    };
}

Action PrepareAbility(CSite& site, const CJsonNode& arguments)
{
    static constexpr Word<bool> OfCamera[] = {{"device", false}, {"camera", true}};
    const CElement* pCamera = arguments["what"].ToRow(OfCamera).value
                                  ? &site.Groups().Get(ElementKind::Camera, arguments["id"])
                                  : nullptr;
    CSimulatedDevice& device =
        *(pCamera ? pCamera->GetDevice() : site.Devices().Get(arguments["id"])).GetSimulation();
    const int iChannel = pCamera ? pCamera->GetNumber() : Sarnic::NoChannel;
    const std::string strName = arguments["name"].ToString();
    if (!device.HasAbility(strName, iChannel))
        arguments["name"].Fail("it has no such document");
    return [&device, strName, iChannel, answer = AbilityAnswer::Read(arguments["answer"])] {
        device.SetAbility(strName, iChannel, answer);
        Featrin::ClearCapabilityCache();
    };
}

Action PrepareReading(CSite& site, const CJsonNode& arguments)
{
    const CElement& camera = site.Groups().Get(ElementKind::Camera, arguments["camera"]);
    const int iRuleID = arguments["rule"].ToInt({}, 1, CThermometryRules::Capacity);
    const auto fValue = static_cast<float>(arguments["value"].ToDouble());
    return [&device = *camera.GetDevice().GetSimulation(), iChannel = camera.GetNumber(), iRuleID,
            fValue] {
        if (!device.SetThermometryReading(iChannel, iRuleID, fValue))
            throw CInputError(QString("reading: the camera has no manual rule %1").arg(iRuleID));
    };
}

Action PreparePictures(CSite& site, const CJsonNode& arguments)
{
    std::vector vcPictures{Picture::Scene, Picture::Portrait};
    if (arguments["only"].Exists())
        vcPictures = {arguments["only"].ToRow(Pictures).value};
    return [&site, vcPictures, enumMode = arguments["mode"].ToRow(PictureModes).value] {
        for (const Picture enumPicture : vcPictures)
            site.Devices().PictureServer().SetMode(enumPicture, enumMode);
    };
}

} // namespace

void AddDeviceCommands(CCommandTable& table, CSite& site)
{
    table.Add({"refuse DEVICE [request=NAME] [code=PTZCODE] [error=CODE] [queries=false]",
               "Makes a device refuse one kind of request, or all.", With(site, PrepareRefuse)});
    table.Add({"obey DEVICE [request=NAME]", "Lets a device obey again.", With(site, PrepareObey)});
    table.Add({"deicing DEVICE RESULT", "Sets what switching the heater answers: 0, 3001, 3003 ...",
               With(site, PrepareDeicing)});
    table.Add({"clock DEVICE OFFSET", "Sets a device's clock so many seconds ahead of ours.",
               With(site, PrepareClock)});
    table.Add({"ability WHAT ID NAME ANSWER",
               "Replaces a capability document of a device or camera by XML or an error code.",
               With(site, PrepareAbility)});
    table.Add({"reading CAMERA RULE VALUE",
               "Makes a thermal camera's manual rule read a temperature, in the camera's unit.",
               With(site, PrepareReading)});
    table.Add({"pictures MODE [only=scene|portrait]",
               "Makes the picture server normal, slow, failing, endless or garbage.",
               With(site, PreparePictures)});
}

} // namespace Host
