/*
 * Turns the arguments of each camera command into an action to run later. A Prepare function finds
 * the camera's media and reads the arguments at once, then returns a lambda that only applies what
 * was read. AddVideoCommands pairs these functions with their usage and help texts. The lambdas
 * hold the media by reference, so a camera has to outlive the actions prepared for it.
 */
#include "host/commands/CommandTable.h"
#include "host/commands/SiteCommands.h"
#include "host/site/Camera.h"
#include "host/site/Site.h"
#include "host/video/CameraMedia.h"

namespace Host {

namespace {

using Engine = Sonavi::MediaEvent::Engine;
using SearchBehaviour = CCameraMedia::SearchBehaviour;
using PreviewRefusal = CCameraMedia::PreviewRefusal;

constexpr Word<Engine> Engines[] = {
    {"preview", Engine::Preview}, {"playback", Engine::Playback}, {"search", Engine::Search}};
constexpr Word<PreviewRefusal> PreviewRefusals[] = {{"once", PreviewRefusal::Once},
                                                    {"always", PreviewRefusal::Always},
                                                    {"off", PreviewRefusal::None}};
// The flag makes searches fail and the duration delays them; "normal" leaves both at their
// defaults.
constexpr Word<SearchBehaviour> SearchModes[] = {
    {"normal", {}}, {"failing", {true}}, {"slow", {false, std::chrono::seconds(10)}}};

CCameraMedia& ReadMedia(CSite& site, const CJsonNode& arguments)
{
    // The cast relies on the kind asked for here: whatever is filed as a Camera has to be a
    // CCamera.
    CElement& camera = site.Groups().Get(ElementKind::Camera, arguments["camera"]);
    return static_cast<CCamera&>(camera).Media();
}

template <bool Online>
Action PrepareOnline(CSite& site, const CJsonNode& arguments)
{
    return [&media = ReadMedia(site, arguments)] { media.SetOnline(Online); };
}

Action PrepareSearch(CSite& site, const CJsonNode& arguments)
{
    // Takes a copy of the row, because the delay may be replaced below.
    SearchBehaviour behaviour = arguments["mode"].ToRow(SearchModes).value;
    // The row's own delay is the default: "slow" alone waits 10 seconds, "slow seconds=3" waits 3,
    // and "failing seconds=2" keeps its failure and gains a delay of 2.
    behaviour.delay = std::chrono::seconds(
        arguments["seconds"].ToInt(static_cast<int>(behaviour.delay.count()), 0));
    return
        [&media = ReadMedia(site, arguments), behaviour] { media.SetSearchBehaviour(behaviour); };
}

Action PrepareRefusePreview(CSite& site, const CJsonNode& arguments)
{
    return [&media = ReadMedia(site, arguments),
            enumRefusal = arguments["when"].ToRow(PreviewRefusals).value] {
        media.RefusePreview(enumRefusal);
    };
}

Action PrepareNotify(CSite& site, const CJsonNode& arguments)
{
    // The code has no default, while the module and the error fall back on 0.
    const Sonavi::MediaEvent event{arguments["engine"].ToRow(Engines).value,
                                   arguments["code"].ToInt(), arguments["module"].ToInt(0),
                                   arguments["error"].ToInt(0)};
    return [&media = ReadMedia(site, arguments), event] { media.Announce(event); };
}

/// A command that switches something of a camera on or off.
template <void (CCameraMedia::*Switch)(bool)>
Action PrepareSwitch(CSite& site, const CJsonNode& arguments)
{
    // The member to call is a template argument, so one function serves every on/off command whose
    // setter takes a single bool.
    return [&media = ReadMedia(site, arguments),
            bOn = arguments["state"].ToRow(SwitchStates).value] { (media.*Switch)(bOn); };
}

} // namespace

void AddVideoCommands(CCommandTable& table, CSite& site)
{
    // The usage words match, in lower case, the keys that the Prepare functions read: CAMERA is
    // arguments["camera"], WHEN is arguments["when"]. Change both together.
    table.Add({"drop CAMERA", "Cuts a camera's stream, searches and playbacks off.",
               With(site, PrepareOnline<false>)});
    table.Add({"restore CAMERA", "Brings a dropped camera back.", With(site, PrepareOnline<true>)});
    table.Add({"search CAMERA MODE [seconds=N]",
               "Makes a camera's record searches normal, failing or slow.",
               With(site, PrepareSearch)});
    table.Add(
        {"refuse-preview CAMERA WHEN",
         "Makes a camera's preview engine refuse its next start (once), every start (always), "
         "or none again (off).",
         With(site, PrepareRefusePreview)});
    // The only entry of this group that passes AnyThread.
    table.Add({"notify CAMERA ENGINE CODE [module=N] [error=N]",
               "Makes a camera's preview, playback or search engines raise a notification.",
               With(site, PrepareNotify), AnyThread});
    table.Add({"refuse-sound CAMERA STATE",
               "Makes a camera's sound, live or played back, fail to open (on), or open again "
               "(off).",
               With(site, PrepareSwitch<&CCameraMedia::RefuseSound>)});
    table.Add({"fire CAMERA STATE", "Lets a thermal camera see a fire (on), or no longer (off).",
               With(site, PrepareSwitch<&CCameraMedia::SetFire>)});
}

} // namespace Host
