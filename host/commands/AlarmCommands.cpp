#include "host/commands/CommandTable.h"
#include "host/commands/SiteCommands.h"
#include "host/devices/FacePictures.h"
#include "host/site/Elements.h"
#include "host/site/Site.h"

using namespace ovraclient;

namespace Host {

namespace {

constexpr Word<std::string AlarmEvent::*> TextFields[] = {
    {"plugin", &AlarmEvent::strPluginID},
    {"deviceGuid", &AlarmEvent::strDeviceGUID},
    {"channelGuid", &AlarmEvent::strChannelGUID},
    {"inputGuid", &AlarmEvent::strAlarmInputGUID},
    {"regionGuid", &AlarmEvent::strRegionGUID},
    {"doorGuid", &AlarmEvent::strDoorGUID},
    {"cid", &AlarmEvent::strCIDCode},
    {"pictures", &AlarmEvent::strPictureUrl},
};

constexpr Word<ID AlarmEvent::*> IDFields[] = {
    {"deviceId", &AlarmEvent::nDeviceID},         {"objectId", &AlarmEvent::nObjectID},
    {"cameraId", &AlarmEvent::nCameraID},         {"inputId", &AlarmEvent::nAlarmInputID},
    {"regionId", &AlarmEvent::nRegionID},         {"doorId", &AlarmEvent::nDoorID},
    {"linkCameraId", &AlarmEvent::nLinkCameraID},
};

constexpr Word<std::string IntelAlarmInfoStruct::*> PersonFields[] = {
    {"similarity", &IntelAlarmInfoStruct::strSimilarity},
    {"person", &IntelAlarmInfoStruct::strName},
    {"sex", &IntelAlarmInfoStruct::strSex},
    {"province", &IntelAlarmInfoStruct::strProvince},
    {"city", &IntelAlarmInfoStruct::strCity},
    {"certificateType", &IntelAlarmInfoStruct::strCertificateType},
    {"certificateNumber", &IntelAlarmInfoStruct::strCertificateNumber},
    {"ageGroup", &IntelAlarmInfoStruct::strAgeGroup},
    {"glasses", &IntelAlarmInfoStruct::strGlasses},
};

constexpr Word<bool> Namings[] = {{"guid", false}, {"id", true}};

constexpr Word<int> DoorStates[] = {{"open", DoorEvent::Opened},
                                    {"closed", DoorEvent::Closed},
                                    {"always-open", DoorEvent::AlwaysOpen},
                                    {"always-closed", DoorEvent::AlwaysClosed}};

FaceRectStruct ReadFaceRect(const CJsonNode& node)
{
    const std::vector<CJsonNode> vcSides = node.ToList();
    if (vcSides.size() != 4)
        node.Fail("expected [x,y,width,height]");
    const auto side = [&](int i) { return static_cast<float>(vcSides[i].ToDouble()); };
    return {side(0), side(1), side(2), side(3)};
}

/// Lets the arguments replace any field of the event.
void ReadFields(const CJsonNode& arguments, AlarmEvent& event)
{
    event.strAlarmName = arguments["name"].ToQString(event.strAlarmName);
    event.bStart = arguments["start"].ToBool(event.bStart);
    event.tAlarmTime = arguments["time"].ToTime(event.tAlarmTime);
    event.tPulseTime = arguments["pulseTime"].ToTime(event.tAlarmTime);
    event.enumObjectType =
        static_cast<IAlarm::ObjectType>(arguments["objectType"].ToInt(event.enumObjectType));
    for (const auto& [pKey, pField] : TextFields)
        event.*pField = arguments[pKey].ToString(event.*pField);
    for (const auto& [pKey, pField] : IDFields)
        event.*pField = arguments[pKey].ToID(event.*pField);
    for (const auto& [pKey, pField] : PersonFields)
        event.struIntelAlarm.*pField = arguments[pKey].ToString(event.struIntelAlarm.*pField);
    if (arguments["face"].Exists())
        event.struIntelAlarm.struFaceRect = ReadFaceRect(arguments["face"]);
}

/// A face alarm comes with the pictures that the simulated device has of it.
void AddFacePictures(AlarmEvent& event)
{
    const bool bComparison = event.enumAlarmType == Alarm::FaceComparison;
    if (!bComparison && event.enumAlarmType != Alarm::FaceSnapshot)
        return;
    event.strPictureUrl = bComparison ? "{scene}##{portrait}" : "{scene}##";
    event.struIntelAlarm.struFaceRect = FacePictures::FaceRect;
}

/// Replaces "{scene}" and "{portrait}" by the addresses of the device's pictures.
void ResolvePictures(CPictureServer& server, CDevice& device, std::string& strAddresses)
{
    static constexpr Word<CPictureServer::Picture> Placeholders[] = {
        {"{scene}", CPictureServer::Picture::Scene},
        {"{portrait}", CPictureServer::Picture::Portrait}};
    for (const auto& [pName, enumPicture] : Placeholders) {
        QByteArray addresses = QByteArray::fromStdString(strAddresses);
        if (!addresses.contains(pName))
            continue;
        addresses.replace(pName, server.GetAddress(device.GetID(), enumPicture).c_str());
        strAddresses = addresses.toStdString();

        // The client gives the device's login only to a server that the device's record names.
        DeviceNetStruct struNet = device.GetDeviceStruct().struNet;
        if (struNet.strPictureServer.empty()) {
            struNet.strPictureServer = server.GetAuthority();
            device.SetNet(struNet);
        }
    }
}

Action PrepareAlarm(CSite& site, const CJsonNode& arguments, AlarmPhase enumPhase)
{
    const ElementKind enumKind = arguments["kind"].ToRow(ElementKinds).enumKind;
    const CElement& element = site.Groups().Get(enumKind, arguments["id"]);
    const AlarmTypeInfo* pDefault = FindDefaultAlarmType(enumKind, enumPhase == AlarmPhase::Pulse);
    const CJsonNode type = arguments["type"];

    AlarmEvent event = site.Alarms().MakeEvent(
        element, pDefault && !type.Exists() ? *pDefault : ReadAlarmType(type), enumPhase,
        arguments["by"].ToWord(Namings, false),
        enumPhase == AlarmPhase::End && arguments["name"].Exists()
            ? std::optional(arguments["name"].ToQString())
            : std::nullopt);
    AddFacePictures(event);
    ReadFields(arguments, event);
    ResolvePictures(site.Devices().PictureServer(), element.GetDevice(), event.strPictureUrl);
    return [&site, event] { site.Alarms().Send(event); };
}

Action PrepareDoorEvent(CSite& site, const CJsonNode& arguments)
{
    const AlarmEvent event =
        site.Alarms().MakeDoorEvent(site.Groups().Get(ElementKind::Door, arguments["id"]),
                                    arguments["state"].ToCode(DoorStates, DoorEvent::Opened));
    return [&site, event] { site.Alarms().Send(event); };
}

Action PrepareSwipe(CSite& site, const CJsonNode& arguments)
{
    auto& door = static_cast<CDoor&>(site.Groups().Get(ElementKind::Door, arguments["id"]));
    return
        [&door, struRecord = CDoor::ReadCardRecord(arguments)] { door.AddCardRecord(struRecord); };
}

Action PrepareOutput(CSite& site, const CJsonNode& arguments)
{
    auto& output =
        static_cast<CAlarmOutput&>(site.Groups().Get(ElementKind::AlarmOutput, arguments["id"]));
    return [&output, bOn = arguments["state"].ToRow(SwitchStates).value] { output.SetOn(bOn); };
}

} // namespace

void AddAlarmCommands(CCommandTable& table, CSite& site)
{
    const auto alarm = [&site](AlarmPhase enumPhase) {
        return [&site, enumPhase](const CJsonNode& arguments) {
            return PrepareAlarm(site, arguments, enumPhase);
        };
    };
    table.Add({"raise KIND ID [type=TYPE] [FIELD=VALUE ...]", "Begins an alarm.",
               alarm(AlarmPhase::Begin), AnyThread});
    table.Add({"end KIND ID [type=TYPE] [FIELD=VALUE ...]", "Ends an alarm.",
               alarm(AlarmPhase::End), AnyThread});
    table.Add({"pulse KIND ID [type=TYPE] [FIELD=VALUE ...]", "Reports an alarm that has no end.",
               alarm(AlarmPhase::Pulse), AnyThread});
    table.Add({"end-all", "Ends every alarm that is still raised.",
               [&site](const CJsonNode&) { return [&site] { site.Alarms().EndAll(); }; }});
    table.Add({"door ID STATE", "Reports a door open, closed, always-open or always-closed.",
               With(site, PrepareDoorEvent), AnyThread});
    table.Add({"swipe ID [holder=NAME] [card=NUMBER] [direction=enter|exit]",
               "Adds a card record to a door.", With(site, PrepareSwipe)});
    table.Add({"output ID STATE", "Reports an alarm output on or off.", With(site, PrepareOutput),
               AnyThread});
}

} // namespace Host
