#pragma once

#include "OvraPlayWindow/controller/Playback/InstantPlaybackController.h"
#include "OvraPlayWindow/ui/Bar/StreamPlayStateBarSupportTimeSlider.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"
#include "OvraPlayWindow/ui/Playback/InstantPlaybackDisplayWnd.h"
#include "support/EngineRig.h"
#include "support/Mouse.h"

#include <QSignalSpy>

namespace Test {

using Choice = OvraPlayWindow::PlaybackActionType;

/// A shown playback pane with its whole menu and its bar, on a site with one simulated camera.
struct PaneRig
{
    static constexpr QSize PaneSize{400, 300};

    explicit PaneRig(const QJsonObject& camera = {}) : site(Video::SiteWithCamera(camera))
    {
        using namespace OvraPlayWindow;
        QList<Choice> listAll;
        for (uint uType = 1; uType <= uint(Choice::Preview); ++uType)
            listAll << Choice(uType);
        menu.CreateMenu(listAll);

        pPane = new CInstantPlaybackDisplayWnd(&menu, &window);
        pPane->resize(PaneSize);
        pController = qobject_cast<CInstantPlaybackController*>(pPane->GetController());
        pBar = new CStreamPlayStateBarSupportTimeSlider(nullptr, &menu, pPane, &window);
        pBar->SetToolbarStruct({});
        pBar->SetPlayMode(PlayMode::LiveView, false);
        pBar->setGeometry(0, PaneSize.height(), PaneSize.width(), 50);
        window.resize(PaneSize + QSize(0, 50));
        window.show();
    }

    ovraclient::ICamera* Camera() { return site.Groups()->GetCamera(1); }

    /// Plays from the middle of twenty minutes, and waits for the first picture.
    bool Play()
    {
        QSignalSpy started(pPane,
                           &OvraPlayWindow::CInstantPlaybackDisplayWnd::SignalPlaybackStarted);
        return pPane->StartInstantPlayback(Camera(), tPlay - 600, tPlay + 600, tPlay)
               && WaitFor([&] { return !started.isEmpty() && Video::HasPicture(Grab()); });
    }

    static bool WaitFor(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(condition, Video::Patience);
    }

    void Choose(Choice enumType) { emit menu.SignalPlaybackMenuTriggered({enumType, {}}); }
    QImage Grab() const { return Video::Grab(window); }

    /// A field of the last such command that reached the engine.
    static QJsonValue Last(const QString& strCommand, const QString& strField)
    {
        const auto listRecords =
            Journal::Records(Fundix::Journal::Kind::Engine, {{"command", strCommand}});
        return listRecords.isEmpty() ? QJsonValue() : listRecords.last()[strField];
    }

    /// In the middle of a simulated record, which lasts half an hour.
    const time_t tPlay = (std::time(nullptr) - 7200) / 1800 * 1800 + 900;
    CSiteFixture site;
    OvraPlayWindow::CPlaybackMenuManager menu;
    QWidget window;
    OvraPlayWindow::CInstantPlaybackDisplayWnd* pPane;
    OvraPlayWindow::CInstantPlaybackController* pController;
    OvraPlayWindow::CStreamPlayStateBarSupportTimeSlider* pBar;
};

} // namespace Test
