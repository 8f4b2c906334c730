/*
 * Puts two stream cells side by side in one visible window, on top of a simulated site described
 * in JSON. The rig is both the live view and the playback plugin of the cells, so their lookups of
 * cameras and times come back to it. Tests start a camera through Start or Show, act through real
 * clicks or direct calls, and then read the outcome from the cell or from the shared journal. Show
 * empties that journal, so later checks see only what followed the first picture.
 */
#pragma once

#include "OvraPlayWindow/controller/LiveView/LiveViewControllerPlugin.h"
#include "OvraPlayWindow/controller/LiveView/LiveViewPlaybackPlugin.h"
#include "OvraPlayWindow/ui/Cell/StreamPlayWindow.h"
#include "OvraPlayWindow/ui/Dialog/StreamKeyConfigWindow.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"
#include "OvraPlayWindow/ui/PTZ/PlayWindowsPtzMgr.h"
#include "Strativa/PublicClientController.h"
#include "ovraclient/Camera.h"
#include "support/EngineRig.h"
#include "support/ModalAnswer.h"

#include <QLineEdit>
#include <QtTest>

namespace Test {

namespace Cam {
// Counting starts at 1 so that each name equals the camera's "id" in CellSite: Gate is 1 and Safe
// is 12. A camera inserted in the middle shifts the later names, and the JSON must follow.
enum : ID { Gate = 1, Lobby, Mosaic, Relayed, Cabin, Oven, Kiln, Dome, Porch, Vault, Stray, Safe };
}

// Cameras 11 and 12, Stray and Safe, are listed but belong to no group, and tests rely on that
// difference.
inline QByteArray CellSite()
{
    return R"({
"devices": [
    {"id": 1, "name": "Recorder", "voiceChannels": 2, "clockOffset": -7200},
    {"id": 2, "name": "Cloud account", "type": "cloud"},
    {"id": 3, "name": "Door controller", "type": "access-controller"},
    {"id": 4, "name": "Intercom", "class": "door-station", "intercomLocks": 2, "siren": true,
     "electricLocker": true, "configSubMenu": true, "talkCodec": ""}
],
"cameras": [
    {"id": 1, "name": "Gate", "device": 1, "ipTalk": true, "track": true},
    {"id": 2, "name": "Lobby", "device": 1, "door": 1},
    {"id": 3, "name": "Mosaic", "device": 1, "zeroChannel": true},
    {"id": 4, "name": "Relayed", "device": 1, "transcoder": 7},
    {"id": 5, "name": "Cabin", "device": 2, "kind": "cloud", "encryptionKey": "${TEST_STREAM_KEY}"},
    {"id": 6, "name": "Oven", "device": 1, "thermal": true, "radiometric": true},
    {"id": 7, "name": "Kiln", "device": 1, "thermal": true},
    {"id": 8, "name": "Dome", "device": 1, "panoramic": true},
    {"id": 9, "name": "Porch", "device": 4},
    {"id": 10, "name": "Vault", "device": 1, "encryptionKey": "${TEST_STREAM_KEY}",
     "streamKey": "${TEST_PASSWORD}"},
    {"id": 11, "name": "Stray", "device": 1},
    {"id": 12, "name": "Safe", "device": 1, "encryptionKey": "${TEST_STREAM_KEY}"}
],
"doors": [{"id": 1, "name": "Entrance", "device": 3}],
"groups": [{"id": 1, "name": "Office", "cameras": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10], "doors": [1]}]
})";
}

/// Two shown cells with every menu item, which share a hidden PTZ panel.
struct CellRig : CLiveViewControllerPlugin, CLiveViewPlaybackPlugin
{
    using Action = LiveViewAction;
    static constexpr QSize CellSize{402, 302};

    // Passing false for bPlayback drops only the Playback item of the live menu; the playback menu
    // keeps its full list.
    explicit CellRig(bool bPlayback = true, const QByteArray& json = CellSite()) : site(json)
    {
        QList<Action> listLive;
        // Walks the enumerators by number, which needs them to run from 1 to AdvancedConfig
        // without gaps. An item added after AdvancedConfig would not be picked up.
        for (int iType = 1; iType <= int(Action::AdvancedConfig); ++iType)
            listLive << Action(iType);
        if (!bPlayback)
            listLive.removeOne(Action::Playback);
        QList<OvraPlayWindow::PlaybackActionType> listPlayback;
        for (uint uType = 1; uType <= uint(OvraPlayWindow::PlaybackActionType::Preview); ++uType)
            listPlayback << OvraPlayWindow::PlaybackActionType(uType);

        // The window is the parent and owns both cells. A test may still delete one early, because
        // a QObject takes itself off its parent's list.
        pCell = new CStreamPlayWindow(listLive, listPlayback, this, this, &window);
        pOther = new CStreamPlayWindow(listLive, listPlayback, this, this, &window);
        pCell->setGeometry({{0, 0}, CellSize});
        pOther->setGeometry({{CellSize.width(), 0}, CellSize});
        ptzMgr.SetPtzControlWnd(&panel);
        ptzMgr.SetPlayWindows({pCell, pOther});
        // Away from the pointer, which the tests bring in themselves.
        window.setGeometry(100, 100, 2 * CellSize.width(), CellSize.height());
        // The mouse helpers click on windowHandle(), which is there once the window has been
        // shown.
        window.show();
    }

    ovraclient::ICamera* GetCameraByID(ID idCamera) override
    {
        return Strativa::ClientController()->GetICameraByID(idCamera);
    }
    std::time_t GetBeginTime() override { return tBegin; }
    std::time_t GetEndTime() override { return tEnd; }
    std::time_t GetCurrentTime() override { return tCurrent; }

    // Keeps processing events while it waits, so queued signals and timers still arrive.
    static bool WaitFor(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(condition, Video::Patience);
    }

    /// Starts the camera and lets the cell handle that; no picture need have come.
    bool Start(ID idCamera, CStreamPlayWindow* pWhich = nullptr)
    {
        pWhich = pWhich ? pWhich : pCell;
        bool bStarted = false;
        // Ends the connection when Start returns. Without it a later state event would write to
        // bStarted after that local is gone.
        const QObject context;
        QObject::connect(pWhich, &CStreamPlayWindow::SignalUpdateLiveViewState, &context,
                         [&](const CLiveViewEvent& event) {
                             // Or-ing keeps the flag set when other events follow the start before
                             // the wait looks at it.
                             bStarted |= event.GetCode() == Livora::PreviewCode::Started;
                         });
        // The connection is already made here, so a start reported during the call is not missed.
        // A refused start returns false at once, without waiting.
        return pWhich->StartPreview(idCamera, ovraclient::Stream::Default)
               && WaitFor([&] { return bStarted; });
    }

    /// The same up to the first picture, with an empty journal.
    bool Show(ID idCamera)
    {
        const bool bShown = Start(idCamera) && WaitFor([&] { return HasPicture(); });
        // Drops the entries of the start itself, so a test that expects one message or log entry
        // need not allow for them.
        Journal::Clear();
        return bShown;
    }

    bool HasPicture() const { return Video::HasPicture(Video::Grab(*pCell)); }
    CLiveViewController* Controller() const { return pCell->GetLiveViewController(); }
    QAction* Item(Action enumType) const
    {
        return pCell->findChild<CLiveViewMenuMgr*>()->GetAction(enumType);
    }
    bool IsShown(const char* pName) const { return pCell->findChild<QWidget*>(pName)->isVisible(); }

    /// Right-clicks the cell and answers the menu; false when none opens.
    bool OpenMenu(const CModalAnswer::Handler& handler = Dismiss(), const QPoint& pt = {200, 150})
    {
        // Has to exist before the click, as it is what answers the menu that the click opens.
        const CModalAnswer answer(handler);
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, pt);
        return answer.WasAsked();
    }
    bool Pick(const QString& strText) { return OpenMenu(PickAction(strText)); }
    /// The items that the cell's menu shows, one a line; empty when none opens.
    QString MenuText(const CStreamPlayWindow* pWhich = nullptr)
    {
        const CModalAnswer answer(Dismiss());
        // The click goes to the window, and geometry() is in window coordinates. For pOther, at x
        // 402 with size 402 by 302, the centre is (602, 150).
        QTest::mouseClick(window.windowHandle(), Qt::RightButton, {},
                          (pWhich ? pWhich : pCell)->geometry().center());
        return answer.GetText();
    }

    void Hover(QEvent::Type enumType)
    {
        // Only the type is set and the pointer stays where it is, so this suits enter and leave
        // events.
        QEvent event(enumType);
        QApplication::sendEvent(pCell, &event);
    }

    /// Answers the cell's prompt for a stream key with the right one.
    void EnterStreamKey() const
    {
        // The prompt must already be open as a child of the cell; otherwise findChild gives null
        // and the next line dereferences it.
        const auto* pPrompt = pCell->findChild<OvraPlayWindow::CStreamKeyConfigWindow*>();
        pPrompt->findChild<QLineEdit*>()->setText(StreamKey);
        pPrompt->findChild<QAbstractButton*>("m_pBtnOK")->click();
    }

    static QString Told() { return Journal::Messages().join('\n'); }
    static QList<QJsonObject> Sent(const QString& strCommand, QJsonObject fields = {})
    {
        // Adds the command to the caller's filter, so a record must match it and every given
        // field. The result is grouped by kind, not by time, which matters when last() is used on
        // a command found under several kinds.
        fields["command"] = strCommand;
        return Journal::Records(Fundix::Journal::Kind::Device, fields)
               + Journal::Records(Fundix::Journal::Kind::Engine, fields)
               + Journal::Records(Fundix::Journal::Kind::Client, fields);
    }

    // The playback plugin hands out these three times; they stay 0 until a test sets them.
    std::time_t tBegin = 0;
    std::time_t tEnd = 0;
    std::time_t tCurrent = 0;
    CSiteFixture site;
    CPTZControlWnd panel;
    CPlayWindowsPtzMgr ptzMgr;
    // Declared after the site, the panel and the PTZ manager, so it is destroyed before them and
    // takes the cells along while those still exist.
    QWidget window;
    // Not owning. After a test deletes the cell this pointer dangles, and the helpers that use it
    // must not be called.
    CStreamPlayWindow* pCell;
    CStreamPlayWindow* pOther;
};

} // namespace Test
