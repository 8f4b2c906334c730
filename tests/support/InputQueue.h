#pragma once

#include <QPoint>
#include <QPointer>
#include <QWindow>

#include <deque>
#include <functional>

class QWidget;

namespace Test {

/// Mouse and keyboard gestures, as the single events that a window system would send. They go to
/// the window and not to a widget, so Qt routes them: past modal dialogs, to open menus, and with
/// context menus, hovering and grabs. An event for a window that has gone is dropped.
class CInputQueue
{
public:
    /// A point of a widget's window.
    struct Spot
    {
        Spot(const QWidget* pWidget, const QPoint& ptInWidget);

        QPointer<QWindow> pWindow;
        QPoint pt;
    };

    void Click(const Spot& spot, Qt::MouseButton button = Qt::LeftButton,
               Qt::KeyboardModifiers modifiers = {});
    void DoubleClick(const Spot& spot);
    void Drag(const Spot& spot, const QPoint& ptBy);
    void Wheel(const Spot& spot, int iNotches);
    void Key(const QWidget* pWidget, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Anything else that is to happen in its turn.
    void Call(std::function<void()> call) { m_events.push_back(std::move(call)); }

    bool IsEmpty() const { return m_events.empty(); }
    /// It does not return while a dialog or a menu that the event has opened is running; the
    /// following events may be sent from within.
    void SendNext();

private:
    void Mouse(QEvent::Type type, const Spot& spot, Qt::MouseButton button = Qt::NoButton,
               Qt::KeyboardModifiers modifiers = {});

    std::deque<std::function<void()>> m_events;
    Qt::MouseButtons m_heldButtons;
    /// The events' time stamps, which alone decide what counts as a double click.
    int m_iClock = 0;
};

} // namespace Test
