/*
 * Works out which capability documents a device or a camera answers with. The defaults follow from
 * a few keys of the site entry, and Override then lets the entry's "abilities" replace them one by
 * one. GetPlainChannelKind packs the same keys into a number, so that cameras with equal numbers
 * have equal documents; it has to stay in step with ReadChannelAbilities.
 */
#include "host/devices/Abilities.h"

#include "Featrin/Document.h"
#include "host/site/JsonNode.h"

namespace Document = Featrin::Document;

namespace Host {

namespace {

constexpr char PtzDocument[] = R"(<Ptz>
  <Preset max="255" names="true" nameLength="32"/>
  <Patrol points="32">
    <Route min="1" max="8"/>
    <Dwell min="1" max="120" default="2"/>
    <Speed min="1" max="40" default="30"/>
  </Patrol>
  <Pattern min="1" max="4" opt="delete,deleteAll"/>
  <WiperStatus opt="true,false"/>
</Ptz>)";

AbilityAnswer Flag(const std::string& strRoot, const std::string& strAttribute, bool bValue)
{
    return {Sarnic::Error::None,
            "<" + strRoot + " " + strAttribute + (bValue ? "=\"true\"/>" : "=\"false\"/>")};
}

Abilities Override(Abilities abilities, const CJsonNode& entry)
{
    const CJsonNode given = entry["abilities"];
    if (!given.Exists())
        return abilities;
    // Walks the implied documents, not the given ones, so a name in "abilities" that the map lacks
    // adds nothing.
    for (auto& [strName, answer] : abilities) {
        if (const CJsonNode document = given[strName.c_str()]; document.Exists())
            answer = AbilityAnswer::Read(document);
    }
    return abilities;
}

} // namespace

AbilityAnswer AbilityAnswer::Read(const CJsonNode& node)
{
    // A number becomes the error, with no XML beside it; other nodes are read as the text of a
    // successful answer.
    if (node.IsNumber())
        return {static_cast<Sarnic::Result>(node.ToInt({}, 1)), {}};
    return {Sarnic::Error::None, node.ToString()};
}

Abilities ReadDeviceAbilities(const CJsonNode& device)
{
    return Override({{Document::Basic, Flag(Document::Basic, "ptz3D", false)},
                     {Document::Network, Flag(Document::Network, "keyCheck", true)},
                     {Document::Record, Flag(Document::Record, "tags", true)}},
                    device);
}

std::optional<int> GetPlainChannelKind(const CJsonNode& camera, bool bPtz)
{
    if (camera["abilities"].Exists())
        return std::nullopt;
    // One bit per yes/no key: PTZ 1, panoramic 2, track 4, fisheye 8. A PTZ camera that tracks is
    // 1 + 4 = 5. Four bits give 0 to 15, so a fifth key would double PlainChannelKinds.
    return int(bPtz) | int(camera["panoramic"].ToBool(false)) << 1
           | int(camera["track"].ToBool(false)) << 2 | int(camera["fisheye"].Exists()) << 3;
}

Abilities ReadChannelAbilities(const CJsonNode& camera, bool bPtz)
{
    const AbilityAnswer none{Sarnic::Error::NoSuchAbility, {}};
    const bool bPanoramic = camera["panoramic"].ToBool(false);
    return Override(
        {{Document::ChannelInfo, Flag(Document::ChannelInfo, "eagleEye", bPanoramic)},
         {Document::ChannelInput, none},
         {Document::DynChannel, none},
         {Document::Event, Flag(Document::Event, "track", camera["track"].ToBool(false))},
         {Document::FishEye, Flag(Document::FishEye, "supported", camera["fisheye"].Exists())},
         {Document::Ptz, bPtz ? AbilityAnswer{Sarnic::Error::None, PtzDocument} : none}},
        camera);
}

} // namespace Host
