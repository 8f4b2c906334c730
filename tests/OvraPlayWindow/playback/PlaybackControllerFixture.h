/*
 * Supplies playback tests with a simulated site and a controller wired to a real window, label and
 * menu. PlaybackSiteFixture loads the site and hands out its cameras by the ids in PlaybackCamera.
 * A PlaybackWindow then asks its controller to play one of them, starting in the middle of a fixed
 * span. The outcome arrives later as signals, which the spies collect, so a test waits on a spy's
 * count instead of trusting the return value of a request.
 */
#pragma once

#include "OvraPlayWindow/controller/Playback/InstantPlaybackController.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"
#include "support/EngineRig.h"

#include <QSignalSpy>

namespace Test {

using Action = OvraPlayWindow::PlaybackActionType;
using Controller = OvraPlayWindow::CInstantPlaybackController;

namespace PlaybackCamera {
// The values must equal the camera ids in PlaybackSite. They count up from Gate = 1, so
// CloudWrongKey is 11, and a new entry in the middle would shift the ones after it.
enum : ID {
    Gate = 1,
    Lobby,
    Panoramic,
    Thermal,
    ForwardOnly,
    Cloud,
    NoKey,
    WrongKey,
    FishEye,
    CloudWithoutKey,
    CloudWrongKey
};
}

inline QByteArray PlaybackSite()
{
    // The tests rely on these details: device 1 lists one convert resolution with frame rates 0
    // and 5 and bitrates 3 and 4, and device 2 has neither tags nor conversion. Safe and Hut have
    // an encryptionKey but no streamKey, while Till and Shed have both.
    return R"({
"devices": [
    {"id": 1, "name": "Recorder", "abilities": {"Record":
        "<Record tags='true'><Convert><Resolution value='1' name='CIF'><FrameRate opt='0,5'/><Bitrate opt='3,4'/></Resolution></Convert></Record>"}},
    {"id": 2, "name": "Old", "streamMode": 2, "class": 2020, "abilities": {"Record": 23}},
    {"id": 3, "name": "Account", "type": "cloud"}
],
"cameras": [
    {"id": 1, "name": "Gate", "device": 1},
    {"id": 2, "name": "Lobby", "device": 1},
    {"id": 3, "name": "Square", "device": 1, "panoramic": true},
    {"id": 4, "name": "Kiln", "device": 1, "thermal": true},
    {"id": 5, "name": "Cellar", "device": 2},
    {"id": 6, "name": "Cabin", "device": 3, "kind": "cloud"},
    {"id": 7, "name": "Safe", "device": 1, "encryptionKey": "${TEST_STREAM_KEY}"},
    {"id": 8, "name": "Till", "device": 1, "encryptionKey": "${TEST_STREAM_KEY}",
     "streamKey": "${TEST_PASSWORD}"},
    {"id": 9, "name": "Hall", "device": 1, "fisheye": "wall",
     "abilities": {"ChannelInput": "<ChannelInput opt='POS'/>"}},
    {"id": 10, "name": "Hut", "device": 3, "kind": "cloud", "encryptionKey": "${TEST_STREAM_KEY}"},
    {"id": 11, "name": "Shed", "device": 3, "kind": "cloud", "encryptionKey": "${TEST_STREAM_KEY}",
     "streamKey": "${TEST_PASSWORD}"}
],
"groups": [{"id": 1, "name": "Office", "cameras": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]}]
})";
}

/// A controller with a widget to play in and a menu of all actions. Its span lies in the last
/// hour, which a simulated camera holds as one record.
struct PlaybackWindow
{
    static constexpr time_t Span = 1200;

    PlaybackWindow()
    {
        QList<Action> listTypes;
        // Walks the enum by number, so it counts on the action values from ReversePlay to Preview
        // being contiguous.
        for (auto u = uint(Action::ReversePlay); u <= uint(Action::Preview); ++u)
            listTypes << Action(u);
        menu.CreateMenu(listTypes);
        controller.BindToolBar(&menu);
        window.resize(160, 120);
        label.resize(160, 120);
        window.show();
    }

    bool Request(ovraclient::ICamera* pCamera)
    {
        // True means that the request was accepted; the file search and the start follow
        // asynchronously.
        return controller.StartInstantPlayback(&label, pCamera, tBegin, tBegin + Span, Middle());
    }

    /// Until the controller has heard of the start that `request` asks for.
    template <class Request>
    bool Starts(Request request)
    {
        // Counted before the request runs, so a start that is signalled during the call is not
        // missed and earlier starts are not mistaken for this one.
        const int iBefore = started.count();
        return request()
               && QTest::qWaitFor([&] { return started.count() > iBefore; }, Video::Patience);
    }

    bool Play(ovraclient::ICamera* pCamera)
    {
        return Starts([&] { return Request(pCamera); });
    }

    time_t Middle() const { return tBegin + Span / 2; }
    QString Text(Action enumType) const { return menu.GetAction(enumType)->text(); }

    /// The play actions that the operator can choose, as "pause stop".
    QString Offered() const
    {
        // The order here is the order of the words in the result, which the tests compare as a
        // whole string. Actions missing from the table, such as QuickAddTag, have to be checked
        // separately.
        static const std::pair<Action, const char*> names[] = {
            {Action::ReversePlay, "reverse"}, {Action::SequencePlay, "play"},
            {Action::Pause, "pause"},         {Action::Stop, "stop"},
            {Action::Fast, "fast"},           {Action::Slow, "slow"},
            {Action::SingleFrame, "frame"},   {Action::ReverseSingleFrame, "back"},
            {Action::ConvertPlay, "convert"}, {Action::Snapshot, "snapshot"},
            {Action::Sound, "sound"},
        };
        QStringList listOffered;
        for (const auto& [enumType, szName] : names) {
            if (menu.IsActionVisible(enumType) && menu.IsActionEnabled(enumType))
                listOffered << szName;
        }
        return listOffered.join(' ');
    }

    // Begins 2400 seconds ago and so ends 1200 seconds ago, which keeps the whole span in the
    // past; Middle lies 600 seconds after the beginning.
    time_t tBegin = std::time(nullptr) - 2 * Span;
    // Declaration order matters because members are destroyed in reverse: the spies go before the
    // controller, the controller before its menu and label, and the label before its parent
    // window.
    QWidget window;
    QLabel label{&window};
    OvraPlayWindow::CPlaybackMenuManager menu;
    Controller controller{nullptr, &label};
    QSignalSpy started{&controller, &Controller::SignalPlaybackStarted};
    QSignalSpy stopped{&controller, &Controller::SignalPlaybackStopped};
    QSignalSpy found{&controller, &Controller::SignalSearchFileSucc};
    QSignalSpy searchFailed{&controller, &Controller::SignalSearchCameraFileFailed};
    QSignalSpy startFailed{&controller, &Controller::SignalSignalStartPlaybackFailed};
};

struct PlaybackSiteFixture : CSiteFixture
{
    PlaybackSiteFixture() : CSiteFixture(PlaybackSite()) {}

    ovraclient::ICamera* Camera(ID idCamera = PlaybackCamera::Gate)
    {
        return Groups()->GetCamera(idCamera);
    }
};

} // namespace Test
