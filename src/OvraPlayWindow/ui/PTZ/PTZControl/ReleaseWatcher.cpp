/*
 * Detects the end of a press by filtering the events of the whole application while one is being
 * watched. Starting a watch stores the widget, the key and the handler; the first event that
 * EndsPress accepts, or a direct Release, calls the handler once. A stored handler is the mark of
 * a running press, so Release does nothing without one.
 */
#include "OvraPlayWindow/ui/PTZ/PTZControl/ReleaseWatcher.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

void CReleaseWatcher::WatchButton(QWidget* pPressed, Handler onRelease)
{
    WatchKey(pPressed, NoKey, std::move(onRelease));
}

void CReleaseWatcher::WatchKey(QWidget* pPressed, int iKey, Handler onRelease)
{
    // Must come before the members change, or the former handler would be lost without having run.
    Release();
    m_pPressed = pPressed;
    m_iKey = iKey;
    m_onRelease = std::move(onRelease);
    qApp->installEventFilter(this);
}

void CReleaseWatcher::Release()
{
    if (!m_onRelease)
        return;
    qApp->removeEventFilter(this);
    // The handler is taken out before it runs. It may therefore call Release again without being
    // repeated, or start a new watch that isn't wiped afterwards.
    std::exchange(m_onRelease, nullptr)();
}

bool CReleaseWatcher::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (EndsPress(pWatched, pEvent))
        Release();
    // The event is only observed and goes on to its receiver.
    return false;
}

bool CReleaseWatcher::EndsPress(const QObject* pWatched, const QEvent* pEvent) const
{
    switch (pEvent->type()) {
    case QEvent::MouseButtonRelease:
        return m_iKey == NoKey
               && static_cast<const QMouseEvent*>(pEvent)->button() == Qt::LeftButton;
    case QEvent::KeyRelease: {
        const auto* pKey = static_cast<const QKeyEvent*>(pEvent);
        // A held key produces repeated release events, which must not end the press.
        return m_iKey != NoKey && pKey->key() == m_iKey && !pKey->isAutoRepeat();
    }
    case QEvent::Hide:
    case QEvent::EnabledChange:
        return pWatched == m_pPressed;
    case QEvent::WindowDeactivate:
    case QEvent::WindowBlocked:
        // The pressed widget may have been deleted meanwhile; the QPointer is null then.
        return m_pPressed && pWatched == m_pPressed->window();
    default:
        return false;
    }
}
