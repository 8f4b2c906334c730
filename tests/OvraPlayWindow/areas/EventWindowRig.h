/*
 * Feeds synthetic mouse input to an event play window and keeps the shapes it last reported, so a
 * test can check them as text or by counting painted pixels. The rig is itself the window's plugin
 * and answers its camera lookups from the site.
 */
#pragma once

#include "OvraPlayWindow/controller/LiveView/LiveViewControllerPlugin.h"
#include "OvraPlayWindow/ui/EventPlayWindow/EventPlayWindow.h"
#include "support/EngineRig.h"
#include "support/Shapes.h"

#include <QApplication>
#include <QMouseEvent>

namespace Test {

/// An event play window of the reference frame's size on the default site.
struct EventWindowRig : CLiveViewControllerPlugin
{
    using Path = QVector<QPoint>;

    explicit EventWindowRig(EventAreaType enumType = EventAreaType::None)
    {
        window.resize(352, 288);
        window.SetAreaType(enumType);
        QObject::connect(window.GetAreaController(), &CEventAreaController::SignalDrawRegin,
                         [this](const auto& vcNew) { vcShapes = vcNew; });
    }

    ovraclient::ICamera* GetCameraByID(ID idCamera) override
    {
        return site.Groups()->GetCamera(idCamera);
    }

    void Send(QEvent::Type enumType, const QPoint& pt)
    {
        QMouseEvent event(enumType, pt, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers directly, so the window has handled the event before Send returns.
        QApplication::sendEvent(&window, &event);
    }

    /// Comes to the first point, presses and follows the path.
    void Hold(const Path& path)
    {
        Send(QEvent::MouseMove, path.first());
        Send(QEvent::MouseButtonPress, path.first());
        // The path needs at least one point. With exactly one, mid(1) is empty and Hold is a press
        // without movement.
        for (const QPoint& pt : path.mid(1))
            Send(QEvent::MouseMove, pt);
    }

    void Drag(const Path& path)
    {
        Hold(path);
        Send(QEvent::MouseButtonRelease, path.last());
    }

    QString Shapes() const { return DescribeShapes(vcShapes); }

    int CountDrawn(COLORREF color, const QRect& rc) const
    {
        return CountPixels(DrawOnBlack(*window.GetAreaController(), window.size()), color, rc);
    }

    CSiteFixture site;
    QVector<Sonavi::Sharp> vcShapes;
    // Declared last, so it is destroyed first, while the site and vcShapes that its callbacks use
    // still exist.
    CEventPlayWindow window{this};
};

} // namespace Test
