/*
 * Sends synthetic mouse events straight to a widget, at points given in that widget's own
 * coordinates.
 */
#pragma once

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

// The gestures that Qt Test lacks.
namespace Test {

inline void MoveHeld(QWidget* pWidget, const QPoint& pt)
{
    // A move is caused by no button; the held one belongs in the button state instead.
    QMouseEvent event(QEvent::MouseMove, pt, Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(pWidget, &event);
}

inline void Drag(QWidget* pWidget, const QPoint& ptFrom, const QPoint& ptTo)
{
    QTest::mousePress(pWidget, Qt::LeftButton, {}, ptFrom);
    MoveHeld(pWidget, ptTo);
    QTest::mouseRelease(pWidget, Qt::LeftButton, {}, ptTo);
}

inline void TurnWheel(QWidget* pWidget, const QPoint& pt, const QPoint& ptAngle)
{
    // Angles count eighths of a degree, so a usual notch of the wheel is 120.
    QWheelEvent event(pt, pWidget->mapToGlobal(pt), {}, ptAngle, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(pWidget, &event);
}

} // namespace Test
