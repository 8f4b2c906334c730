/*
 * Turns gestures into single events, queued as closures and sent one by one by SendNext.
 * Positions, time stamps and held buttons are fixed when a gesture is queued, so gestures must be
 * queued in the order they are to happen; whether the window still exists is tested when the event
 * is sent.
 */
#include "support/InputQueue.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>

namespace Test {

namespace {
constexpr int DragMoves = 2;
}

CInputQueue::Spot::Spot(const QWidget* pWidget, const QPoint& ptInWidget)
    : pWindow(pWidget->window()->windowHandle()), pt(pWidget->mapTo(pWidget->window(), ptInWidget))
{}

void CInputQueue::Click(const Spot& spot, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    // Puts the press well clear of the last one, or Qt could take two quick clicks for a double
    // click.
    m_iClock += 2 * QApplication::doubleClickInterval();
    Mouse(QEvent::MouseMove, spot);
    Mouse(QEvent::MouseButtonPress, spot, button, modifiers);
    Mouse(QEvent::MouseButtonRelease, spot, button, modifiers);
}

void CInputQueue::DoubleClick(const Spot& spot)
{
    Click(spot);
    // Two ticks after the first press, so Qt makes the double click itself.
    Mouse(QEvent::MouseButtonPress, spot, Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, spot, Qt::LeftButton);
}

void CInputQueue::Drag(const Spot& spot, const QPoint& ptBy)
{
    m_iClock += 2 * QApplication::doubleClickInterval();
    Spot moving = spot;
    Mouse(QEvent::MouseMove, moving);
    Mouse(QEvent::MouseButtonPress, moving, Qt::LeftButton);
    for (int i = 0; i < DragMoves; ++i) {
        moving.pt += ptBy / DragMoves;
        Mouse(QEvent::MouseMove, moving);
    }
    Mouse(QEvent::MouseButtonRelease, moving, Qt::LeftButton);
}

void CInputQueue::Wheel(const Spot& spot, int iNotches)
{
    Call([spot, iNotches] {
        if (!spot.pWindow)
            return;
        QWheelEvent event(spot.pt, spot.pWindow->mapToGlobal(spot.pt), {},
                          {0, iNotches * QWheelEvent::DefaultDeltasPerStep}, {}, {},
                          Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(spot.pWindow, &event);
    });
}

void CInputQueue::Key(const QWidget* pWidget, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const QPointer<QWindow> pWindow = pWidget->window()->windowHandle();
    // Codes below Key_Escape are printable and equal their character: Key_A gives "A", while
    // Key_Return gives no text.
    const QString strText = key < Qt::Key_Escape ? QString(QChar(key)) : QString();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        Call([=] {
            if (pWindow && pWindow->isVisible())
                qt_handleKeyEvent(pWindow, type, key, modifiers, strText);
        });
    }
}

void CInputQueue::Mouse(QEvent::Type type, const Spot& spot, Qt::MouseButton button,
                        Qt::KeyboardModifiers modifiers)
{
    // A press sets the button's bit and a release clears it. A move passes NoButton, which has no
    // bits, so a drag's moves keep the left button held.
    m_heldButtons.setFlag(button, type == QEvent::MouseButtonPress);
    // Not through `QTest::mouseEvent`, which would also run the event loop.
    Call([=, held = m_heldButtons, iTime = ++m_iClock] {
        // A release is sent even to a hidden window, or Qt would go on believing that the button
        // is down.
        if (spot.pWindow && (spot.pWindow->isVisible() || type == QEvent::MouseButtonRelease)) {
            qt_handleMouseEvent(spot.pWindow, spot.pt, spot.pWindow->mapToGlobal(spot.pt), held,
                                button, type, modifiers, iTime);
        }
    });
}

void CInputQueue::SendNext()
{
    // Taken out before the call, since the event may open a nested loop that calls SendNext again.
    // The queue must not be empty.
    const std::function<void()> send = std::move(m_events.front());
    m_events.pop_front();
    send();
}

} // namespace Test
