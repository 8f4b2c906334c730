/*
 * Builds a site, binds a panel to it and gives tests short ways to press, answer, request and
 * look. What the panel does ends up in the journal, from which Told reads the messages and Sent
 * the device commands, while PoseIn and IsMoving ask the camera's motion itself. SetUp has to run
 * before the other helpers, since they use the site or the panel.
 */
#pragma once

#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControlWnd.h"
#include "host/devices/PtzMotion.h"
#include "host/site/Camera.h"
#include "support/ModalAnswer.h"
#include "support/SiteFixture.h"

#include <QtTest>

namespace Test {

/// A shown panel on the camera "Gate" of the default site, and what its device gets to see.
class CPtzPanelFixture
{
protected:
    using Type = CPTZControlWnd::PtzControlType;
    using Panel = std::unique_ptr<CPTZControlWnd>;

    static constexpr ID Gate = 1;
    static constexpr ID Lobby = 2;
    static constexpr ID CloudCamera = 6;

    void SetUp(const QByteArray& site = DefaultSite())
    {
        // Lets a test call SetUp again with another site.
        TearDown();
        m_pSite = std::make_unique<CSiteFixture>(site);
        m_pPanel = MakePanel();
        Journal::Clear();
    }

    void TearDown()
    {
        // The panel goes first, since it is bound to a camera that the site owns.
        m_pPanel.reset();
        m_pSite.reset();
    }

    // The caller owns the panel and has to drop it before TearDown. A local variable of a test
    // does so, as cleanup runs after the test function.
    Panel MakePanel(bool bCompact = false, bool bFishEye = false)
    {
        auto pPanel = std::make_unique<CPTZControlWnd>(nullptr, bCompact, bFishEye);
        pPanel->SetPtzCamera(Camera());
        pPanel->SetPtzEnabled(true);
        pPanel->show();
        return pPanel;
    }

    Host::CCamera* Camera(ID id = Gate) { return m_pSite->Groups()->Find<Host::CCamera>(id); }
    void Run(const QString& strCommand) { m_pSite->Run(strCommand); }

    /// Binds "Gate" anew, with these elements in its PTZ document.
    void Describe(const QString& strElements)
    {
        // Camera 1 is Gate. The document stands in double quotes, so the elements need single
        // ones.
        Run("ability camera 1 Ptz \"<Ptz>" + strElements + "</Ptz>\"");
        // Binding the same camera again would not read its abilities anew, hence the detour.
        m_pPanel->SetPtzCamera(Camera(Lobby));
        m_pPanel->SetPtzCamera(Camera());
        Journal::Clear();
    }

    template <class T = QAbstractButton>
    T* Find(const char* pName, const Panel& pOther = {})
    {
        return (pOther ? pOther : m_pPanel)->findChild<T*>(pName);
    }

    void Click(const char* pName) { QTest::mouseClick(Find(pName), Qt::LeftButton); }

    // The handler is set up before the click, which returns only after the dialog is done. A
    // failed QVERIFY leaves just this helper, not the calling test.
    void ClickAndAnswer(const char* pName, const CModalAnswer::Handler& handler)
    {
        const CModalAnswer answer(handler);
        Find(pName)->click();
        QVERIFY(answer.WasAsked());
    }

    bool Request(Type enumType, bool bStop = false, int iParam = CPTZControlWnd::NoParam)
    {
        return m_pPanel->ControlPtzByType(enumType, bStop, iParam, CPTZControlWnd::SliderSpeed,
                                          false, {});
    }

    // Computes the pose for a later time without waiting for it.
    Host::PtzPose PoseIn(int iSeconds)
    {
        return Camera()->GetMotion()->GetPose(Host::CPtzMotion::Clock::now()
                                              + std::chrono::seconds(iSeconds));
    }

    bool IsMoving()
    {
        const Host::PtzPose now = PoseIn(0);
        const Host::PtzPose later = PoseIn(1);
        return now.dPan != later.dPan || now.dTilt != later.dTilt || now.dZoom != later.dZoom;
    }

    /// The device commands since the last call, such as "ptz 21 start 4, patrol 37 1 0 0". It
    /// clears the journal, so look at the messages first.
    static QString Sent()
    {
        QStringList listCommands;
        for (const QJsonObject& record : Journal::Records(Fundix::Journal::Kind::Device)) {
            QStringList listWords;
            // The order of the keys sets the order of the words. "stop" is spelled out as start or
            // stop; other flags appear as true or false.
            for (const char* pKey : {"command", "code", "stop", "speed", "preset", "name", "route",
                                     "point", "value", "pattern", "on", "action"}) {
                if (pKey == QLatin1String("stop") && record.contains(pKey))
                    listWords << (record[pKey].toBool() ? "stop" : "start");
                else if (record.contains(pKey))
                    listWords << record[pKey].toVariant().toString();
            }
            listCommands << listWords.join(' ');
        }
        Journal::Clear();
        return listCommands.join(", ");
    }

    static QString Told() { return Journal::Messages().join('\n'); }

    // Declared before the panel, so it is destroyed after it.
    std::unique_ptr<CSiteFixture> m_pSite;
    Panel m_pPanel;
};

} // namespace Test
