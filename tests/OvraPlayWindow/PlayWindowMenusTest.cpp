/*
 * Pins the order, texts, icons and signals of the live view and playback menus. The tests pass a
 * list of types to a manager's CreateMenu, flatten the resulting menu to a string with Outline,
 * then trigger actions and read the signals from spies. Full type lists come from AllUpTo in
 * descending order, so a matching outline shows an order set by the manager and not by the caller.
 * The convert form is tested through its widgets, which are found by object name.
 */
#include "OvraPlayWindow/controller/Playback/PlaybackAbilityStruct.h"
#include "OvraPlayWindow/ui/Menu/ConvertPlaybackMenuWidget.h"
#include "OvraPlayWindow/ui/Menu/LiveViewMenuMgr.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace OvraPlayWindow;
using Live = LiveViewAction;
using Playback = PlaybackActionType;

namespace {

// Runs from `last` down to 1 and leaves out 0: a last value of 3 gives 3, 2, 1. Values come from
// casts, so numbers without an item, such as 5 in the live menu, are passed too.
template <class Type>
QList<Type> AllUpTo(Type last)
{
    QList<Type> types;
    for (int type = int(last); type > 0; --type)
        types.append(Type(type));
    return types;
}

/// Such as "Snapshot|-|Other(Print|Email)".
QString Outline(const QMenu* menu)
{
    // Hidden actions are listed too, since visibility isn't looked at. A submenu whose only entry
    // has no text appears as "()".
    QStringList items;
    for (const QAction* action : menu->actions()) {
        items.append(action->isSeparator() ? "-" : action->text());
        if (action->menu())
            items.last() += "(" + Outline(action->menu()) + ")";
    }
    return items.join('|');
}

QString Items(const QComboBox* list)
{
    QStringList items;
    for (int row = 0; row < list->count(); ++row)
        items.append(list->itemText(row));
    return items.join('|');
}

/// The icons' paths are put together at run time, so only drawing them finds a wrong one.
QStringList BrokenIcons(const QObject& owner)
{
    QStringList broken;
    // An icon given a missing file isn't null itself, only the pixmap drawn from it is. Actions
    // without an icon are skipped, and those tested have to be descendants of `owner` to be found.
    for (const QAction* action : owner.findChildren<QAction*>()) {
        if (!action->icon().isNull() && action->icon().pixmap(16).isNull())
            broken.append(action->text());
    }
    return broken;
}

// The member order matters: the manager takes the owner's address and the spy the manager's. All
// three exist before the constructor's body calls CreateMenu, so the spy also sees what building
// the menu emits.
struct LiveMenu
{
    explicit LiveMenu(const QList<Live>& types) { menu.CreateMenu(types); }

    QWidget owner;
    CLiveViewMenuMgr menu{&owner};
    QSignalSpy triggered{&menu, &CLiveViewMenuMgr::SignalLiveViewActionTriggered};
};

// Builds the arguments expected from SignalLiveViewActionTriggered. A plain item carries -1 as
// relay time and 1 as channel.
QVariantList Trigger(Live type, int relayTime = -1, uint channel = 1)
{
    return {QVariant::fromValue(type), relayTime, channel};
}

} // namespace

class PlayWindowMenusTest : public QObject
{
    Q_OBJECT

private slots:
    void liveMenuHasAFixedOrder()
    {
        QCOMPARE(
            Outline(LiveMenu(AllUpTo(Live::AdvancedConfig)).menu.GetMenu()),
            "-|Stop Preview|-|Snapshot|Other Snapshot(Print Snapshot|Email Snapshot|Custom "
            "Snapshot)|Start Recording|Open Window PTZ Control|Open Zoom|Enable "
            "Track|Playback(30s|1min|3min|5min|8min|10min)|Fire Info(Show Fire Region|Show Max. "
            "Temperature Region|Show Fire Target)|Manual "
            "Thermometry(Cancel|PointThermoemtry|RegionThermometry)|-|Start Talking|Start IP "
            "Talking|Open Sound|-|Camera State|Config|VCA Configuration|Synchronize Time|Enable "
            "Temperature Display|Enabled Manual Thermometry|FishEye Expansion|Start Ball "
            "Linkage|Panoramic View|Linkage Access Point|-|Unlock Door|Unlock "
            "Door(Lock1|Lock2)|Door Action(Open Door|Close Door|Remain Open|Remain Closed)");
        // Print Snapshot is left out because its parent, Other Snapshot, wasn't asked for.
        QCOMPARE(Outline(LiveMenu({Live::FishEyeExpansion, Live::PrintSnapshot, Live::Snapshot})
                             .menu.GetMenu()),
                 "Snapshot|-|FishEye Expansion");
    }

    void everyLiveItemReportsItsOwnType()
    {
        LiveMenu live(AllUpTo(Live::AdvancedConfig));
        QSignalSpy doors(&live.menu, &CLiveViewMenuMgr::SignalDoorActionTriggered);
        // Putting the submenu on and off first shows that it leaves nothing behind when the items
        // are triggered below.
        live.menu.SetConfigSubMenu(true);
        live.menu.SetConfigSubMenu(false);
        for (const int type : {3,  4,  6,  7,  8,  9,  10, 11, 12, 14, 15, 16, 17, 18,
                               19, 20, 21, 22, 24, 26, 27, 29, 31, 32, 33, 39, 40}) {
            // trigger() does nothing on a disabled action, so each is enabled first. takeFirst()
            // then empties the spy, which lets the size check of the next round catch an item that
            // reports twice.
            live.menu.SetActionEnabled(Live(type), true);
            live.menu.GetAction(Live(type))->trigger();
            QCOMPARE(live.triggered.size(), 1);
            QCOMPARE(live.triggered.takeFirst(), Trigger(Live(type)));
        }
        // Door actions have a signal of their own; the isEmpty() check further down shows that the
        // common signal stayed silent.
        live.menu.GetAction(Live::RemainOpen)->trigger();
        QCOMPARE(doors.size(), 1);
        QCOMPARE(doors[0][0].value<Live>(), Live::RemainOpen);

        live.menu.SetConfigSubMenu(true);
        for (const Live parent : {Live::Config, Live::Playback, Live::LockMenu})
            live.menu.GetAction(parent)->trigger();
        QVERIFY(live.triggered.isEmpty());
        QCOMPARE(Outline(live.menu.GetAction(Live::Config)->menu()), "Basic|Advanced");

        // Entry 4 of 30s, 1min, 3min, 5min, 8min, 10min is 8min, reported in seconds: 8 * 60 =
        // 480.
        live.menu.GetPlaybackRelayMenu()->actions().at(4)->trigger();
        QCOMPARE(live.triggered.takeFirst(), Trigger(Live::Playback, 480));
        for (const int type : {0, 5, 23, 28, 41})
            QVERIFY(!live.menu.GetAction(Live(type)));
    }

    void aTalkCanAlwaysBeStopped()
    {
        LiveMenu live({Live::Talk});
        QAction* talk = live.menu.GetAction(Live::Talk);
        // During a talk the channel submenu is held back although three channels are set, so the
        // item stays a plain stop. The submenu appears when the talk ends, and goes again when a
        // single channel leaves nothing to choose.
        live.menu.SetTalkState(true);
        live.menu.SetVoiceChannelCount(3);
        QCOMPARE(Outline(live.menu.GetMenu()), "Stop Talking|-");

        live.menu.SetTalkState(false);
        QCOMPARE(Outline(talk->menu()), "channel1|channel2|channel3");
        // Rows count from 0 and channels from 1, so row 1 reports channel 2.
        talk->menu()->actions().at(1)->trigger();
        QCOMPARE(live.triggered.takeFirst(), Trigger(Live::Talk, -1, 2));

        live.menu.SetVoiceChannelCount(1);
        QVERIFY(!talk->menu());
    }

    void onlyTheOperatorCommandsLockerAndSiren()
    {
        LiveMenu live({Live::ElecLocker, Live::Siren, Live::Snapshot});
        QSignalSpy toggled(&live.menu, &CLiveViewMenuMgr::SignalLiveViewActionToggled);
        // Adding both twice has to leave one of each, with the locker first although the siren is
        // added first.
        for (int opening = 0; opening < 2; ++opening) {
            live.menu.AddSirenAction();
            live.menu.AddElecAction();
        }
        // Setting the check mark from code isn't reported, only the operator's click is. The click
        // turns the mark from true to false, hence the false in the signal.
        live.menu.SetSirenChecked(true);
        live.menu.SetSirenState(true);
        QCOMPARE(Outline(live.menu.GetMenu()), "-|Open Elec|Close Siren|Snapshot|-");
        QVERIFY(toggled.isEmpty());

        live.menu.GetAction(Live::Siren)->trigger();
        QCOMPARE(toggled.takeFirst(), QVariantList({QVariant::fromValue(Live::Siren), false}));
        live.menu.RemoveElecAction();
        QCOMPARE(Outline(live.menu.GetMenu()), "-|Close Siren|Snapshot|-");
    }

    void thermalSubMenusReportTheirItems()
    {
        // LiveMenu isn't used here because the fire info mode is set before CreateMenu, which that
        // helper calls in its constructor.
        QWidget owner;
        CLiveViewMenuMgr menu(&owner);
        QSignalSpy checks(&menu, &CLiveViewMenuMgr::SignalLiveViewCheckActionTriggered);
        QSignalSpy shapes(&menu,
                          &CLiveViewMenuMgr::SignalLiveManualThermometryCheckActionTriggered);
        menu.SetFireInfoMode(CLiveViewMenuMgr::FireInfoWithTemperature);
        menu.CreateMenu({Live::FireInfo, Live::ManualThermometry});
        // Checked beforehand, so the click on entry 1 unchecks it and reports false. The call
        // itself adds nothing to `checks`, whose size stays 1.
        menu.SetFireInfoChecked(true);
        menu.GetMenu()->actions().at(0)->menu()->actions().at(1)->trigger();
        menu.GetManualThermometryMenu()->actions().at(2)->trigger();

        QCOMPARE(checks.size(), 1);
        QCOMPARE(checks[0],
                 QVariantList(
                     {QVariant::fromValue(CLiveViewMenuMgr::CheckActionType::MaxTemperatureInfo),
                      false}));
        QCOMPARE(shapes.at(0).at(0).toInt(), 3);
    }

    void statesOfferTheOppositeWithIconsThatExist()
    {
        using Mgr = CLiveViewMenuMgr;
        // Setter, item, text when on, text when off. The text usually offers the next step, so on
        // reads "Stop" or "Close"; Track is the other way round and reads "Enable Track" when set
        // to true.
        const std::tuple<void (Mgr::*)(bool), Live, const char*, const char*> states[] = {
            {&Mgr::SetElecState, Live::ElecLocker, "Close Elec", "Open Elec"},
            {&Mgr::SetSirenState, Live::Siren, "Close Siren", "Open Siren"},
            {&Mgr::SetPreviewState, Live::Preview, "Stop Preview", "Start Preview"},
            {&Mgr::SetRecordingState, Live::Record, "Stop Recording", "Start Recording"},
            {&Mgr::SetEZoomState, Live::EZoom, "Close Zoom", "Open Zoom"},
            {&Mgr::SetTrackState, Live::Track, "Enable Track", "Disable Track"},
            {&Mgr::SetIPTalkState, Live::IPTalk, "Stop IP Talking", "Start IP Talking"},
            {&Mgr::SetSoundState, Live::Sound, "Close Sound", "Open Sound"},
            {&Mgr::SetLinkageState, Live::BallLinkage, "Stop Ball Linkage", "Start Ball Linkage"},
            {&Mgr::SetEagleViewState, Live::PanoramicView, "Original View", "Panoramic View"},
        };
        LiveMenu live(AllUpTo(Live::AdvancedConfig));
        for (const bool on : {true, false}) {
            for (const auto& [set, type, onText, offText] : states) {
                (live.menu.*set)(on);
                QCOMPARE(live.menu.GetAction(type)->text(), on ? onText : offText);
                QCOMPARE(live.menu.GetActionData(type), on && type == Live::EZoom);
            }
            // Checked once per state, since a setter may change the icon along with the text.
            QCOMPARE(BrokenIcons(live.owner), QStringList());
        }
    }

    void aManagerWithoutMenuToleratesEverything()
    {
        LiveMenu live({});
        QAction extra("Extra");
        // Set while there is no menu, the extra action has to be remembered: CreateMenu below puts
        // it in front of Unlock Door.
        live.menu.SetExtendAction(&extra);
        live.menu.SetTalkState(true);
        live.menu.SetVoiceChannelCount(2);
        live.menu.SetConfigSubMenu(true);
        live.menu.AddElecAction();
        live.menu.ShowMenu({});
        QVERIFY(!live.menu.GetMenu());

        live.menu.CreateMenu({Live::UnlockDoor});
        QCOMPARE(Outline(live.menu.GetMenu()), "Extra|Unlock Door");
    }

    void theMenuAnnouncesItselfOnlyWithAVisibleTrackItem()
    {
        LiveMenu live({Live::Snapshot, Live::Track});
        QSignalSpy shown(&live.menu, &CLiveViewMenuMgr::SignalMenuShow);
        for (const bool visible : {true, false}) {
            live.menu.SetActionVisible(Live::Track, visible);
            // Queued before ShowMenu, because a call that waits until the menu closes would never
            // reach a close placed after it.
            QTimer::singleShot(0, live.menu.GetMenu(), &QMenu::close);
            live.menu.ShowMenu({});
            // Still 1 in the second round: with the Track item hidden, nothing is announced.
            QCOMPARE(shown.size(), 1);
        }
    }

    void playbackMenuHasAFixedOrder()
    {
        // A type given twice yields one item, and Edit Tag is dropped without its Tag Control
        // parent. The empty parentheses stand for the submenus with the convert form and the
        // calendar, whose entries have no text.
        const std::pair<QList<Playback>, const char*> cases[] = {
            {{}, ""},
            {{Playback::Preview, Playback::Preview, Playback::EditTag}, "Preview"},
            {{Playback::FishEyeExpansion, Playback::ReversePlay},
             "Reverse Play|-|FishEye Expansion|-"},
            {AllUpTo(Playback::Preview),
             "Reverse Play|Sequence Play|Pause|Stop|Fast|Slow|Play Single Frame|Reverse Single "
             "Frame|Open Digital Zoom|Enable Temperature Display|-|Tag Control(Quick Add "
             "Tag|Custom Add Tag|Edit Tag)|-|Convert Play()|-|Precise Position()|Snapshot|Other "
             "Snapshot(Print Snapshot|Email Snapshot|Custom Snapshot)|Start "
             "Recording|Download|Open Sound|Switch Channel|-|FishEye Expansion|-|Panoramic "
             "View|-|Preview"},
        };
        for (const auto& [types, outline] : cases) {
            CPlaybackMenuManager menu;
            menu.CreateMenu(types);
            QCOMPARE(Outline(&menu), outline);
            QCOMPARE(BrokenIcons(menu), QStringList());
        }
    }

    void everyPlaybackItemReportsItsOwnTypeOnce()
    {
        CPlaybackMenuManager menu;
        QSignalSpy chosen(&menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered);
        menu.CreateMenu(AllUpTo(Playback::Preview));
        QVERIFY(!menu.IsActionVisible(Playback::Pause));
        menu.SetAllActionVisible(true);
        for (const Playback type : AllUpTo(Playback::Preview)) {
            // Right after building, only these two are enabled; the others have to be enabled
            // before they can be triggered.
            QCOMPARE(menu.IsActionEnabled(type),
                     type == Playback::Preview || type == Playback::TemperatureDisplay);
            menu.SetActionEnabled(type, true);
            menu.GetAction(type)->trigger();
            QCOMPARE(chosen.size(), 1);
            QCOMPARE(chosen.takeFirst().at(0).value<PlaybackMenuParam>().uiType, type);
        }
        menu.SetRecordState(true);
        QCOMPARE(menu.GetAction(Playback::Record)->toolTip(), "Stop Recording");

        QAction first("First"), second("Second");
        // The second extension replaces the first. Hiding all leaves it and Edit Tag visible, and
        // its click isn't reported as a playback choice.
        menu.SetExtendAction(&first);
        menu.SetExtendAction(&second);
        menu.SetAllActionVisible(false);
        second.trigger();
        QVERIFY(Outline(&menu).endsWith("|Preview|-|Second"));
        QVERIFY(second.isVisible() && menu.IsActionVisible(Playback::EditTag));
        QVERIFY(chosen.isEmpty());
    }

    void theCalendarReportsItsMoment()
    {
        CPlaybackMenuManager menu;
        QSignalSpy chosen(&menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered);
        menu.CreateMenu({Playback::PrecisePosition});
        // No other item was asked for, so the first push button found is the calendar's. It is
        // clicked without choosing a date, so the moment has to start out valid.
        menu.findChild<QPushButton*>()->click();
        const auto param = chosen.at(0).at(0).value<PlaybackMenuParam>();
        QCOMPARE(param.uiType, Playback::PrecisePosition);
        QVERIFY(param.dtPrecisePosition.isValid());
    }

    void theConvertFormFollowsTheCurrentResolution()
    {
        CPlaybackMenuManager menu;
        QSignalSpy chosen(&menu, &CPlaybackMenuManager::SignalPlaybackMenuTriggered);
        menu.CreateMenu({Playback::ConvertPlay});
        auto* resolution = menu.findChild<QComboBox*>("m_pComboResolution");
        auto* bitrate = menu.findChild<QComboBox*>("m_pComboVideoBitrate");
        auto* frameRate = menu.findChild<QComboBox*>("m_pComboFrameRate");
        auto* typed = menu.findChild<QLineEdit*>("m_pEditBitrate");
        // Clicks the start button and returns resolution, bitrate and frame rate. takeFirst()
        // leaves the spy empty for the next call.
        const auto start = [&] {
            menu.findChild<QPushButton*>()->click();
            const auto param = chosen.takeFirst().at(0).value<PlaybackMenuParam>();
            return QList<int>{param.iResolution, param.iBitRate, param.iFrameRate};
        };
        menu.popup({});
        QCOMPARE(start(), QList<int>({0, 1, 0}));
        QVERIFY(menu.isHidden());
        resolution->setCurrentText("HD720p");
        bitrate->setCurrentText("1024");
        frameRate->setCurrentText("15");
        QCOMPARE(start(), QList<int>({19, 19, 14}));

        PlaybackAbilityStruct ability;
        ability.bConvert = true;
        // The lists hold codes, and unknown ones are dropped: frame rates 0, 14, 77 show as Full
        // Frame and 15, bitrates 19, 23, 99 as 1024 and 2048. CIF has no bitrate list, so its
        // bitrate is typed; 32 and 2048 turn up below as the lowest and the initial value.
        ability.vecConvertResolutions = {{19, "HD720p", {0, 14, 77}, true, {19, 23, 99}},
                                         {1, "CIF", {5}, false, {}, 32, 8192, 2048}};
        menu.SetConvertAbility(ability);
        QCOMPARE(Items(bitrate), "1024|2048");
        QCOMPARE(Items(frameRate), "Full Frame|15");
        // start() has closed the menu, so isVisible() would be false for both widgets, while
        // isHidden() still tells them apart.
        QVERIFY(typed->isHidden() && !bitrate->isHidden());

        resolution->setCurrentText("CIF");
        QVERIFY(!typed->isHidden() && bitrate->isHidden());
        QCOMPARE(start(), QList<int>({1, PlaybackMenuParam::FreeBitRateFlag | 2048, 5}));
        // 3 is below the minimum, so 32 is sent. The flag marks a bitrate given as a number,
        // unlike a code such as 19.
        typed->setText("3");
        QCOMPARE(start().at(1), PlaybackMenuParam::FreeBitRateFlag | 32);
    }
};

QTEST_MAIN(PlayWindowMenusTest)
#include "PlayWindowMenusTest.moc"
