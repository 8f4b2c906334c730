#include "Sonavi/VideoSurface.h"

#include <QEvent>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <utility>

namespace Sonavi {

std::shared_ptr<CSurfaceLink> CSurfaceLink::Create(QWidget& window, std::function<void()> onResized)
{
    auto pLink = std::make_shared<CSurfaceLink>();
    pLink->m_pSurface = new CVideoSurface(window, pLink);
    pLink->m_onResized = std::move(onResized);
    return pLink;
}

QSize CSurfaceLink::GetSize() const
{
    const std::lock_guard lock(m_mutex);
    return m_size;
}

qreal CSurfaceLink::GetPixelRatio() const
{
    const std::lock_guard lock(m_mutex);
    return m_dPixelRatio;
}

void CSurfaceLink::SetImage(QImage image)
{
    std::unique_lock lock(m_mutex);
    m_image = std::move(image);
    Signal(lock, false);
}

void CSurfaceLink::SetShown(bool bShown)
{
    std::unique_lock lock(m_mutex);
    m_bShown = bShown;
    Signal(lock, true);
}

void CSurfaceLink::Close()
{
    std::unique_lock lock(m_mutex);
    m_bClosed = true;
    m_image = {};
    m_onResized = nullptr;
    Signal(lock, true);
}

void CSurfaceLink::Signal(std::unique_lock<std::mutex>& lock, bool bAtOnce)
{
    if (!m_pSurface)
        return;
    if (bAtOnce && m_pSurface->thread() == QThread::currentThread()) {
        lock.unlock();
        m_pSurface->Sync();
    } else if (!std::exchange(m_bSignalled, true)) {
        QMetaObject::invokeMethod(m_pSurface, &CVideoSurface::Sync, Qt::QueuedConnection);
    }
}

CVideoSurface::CVideoSurface(QWidget& window, std::shared_ptr<CSurfaceLink> pLink)
    : m_pWindow(&window), m_pLink(std::move(pLink))
{
    setObjectName("VideoSurface");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoChildEventsForParent);
    window.installEventFilter(this);
    connect(&window, &QObject::destroyed, this, &QObject::deleteLater);
    Attach();
}

CVideoSurface::~CVideoSurface()
{
    const std::lock_guard lock(m_pLink->m_mutex);
    m_pLink->m_pSurface = nullptr;
    m_pLink->m_size = {};
}

void CVideoSurface::Sync()
{
    std::unique_lock lock(m_pLink->m_mutex);
    m_pLink->m_bSignalled = false;
    m_image = m_pLink->m_image;
    const bool bClosed = m_pLink->m_bClosed || !m_pWindow;
    const bool bShown = m_pLink->m_bShown;
    lock.unlock();

    if (bClosed) {
        hide();
        deleteLater();
        return;
    }
    // Asked in this way, a window counts as visible that will be shown along with its parent.
    const bool bWindowHidden = !m_pWindow->isWindow() && m_pWindow->isHidden()
                               && (m_pWindow->testAttribute(Qt::WA_WState_ExplicitShowHide)
                                   || m_pWindow->parentWidget()->isVisible());
    setVisible(bShown && !bWindowHidden);
    // A window without a parent has the surface as its child, and has switched it off with itself.
    if (m_pWindow->isWindow())
        setAttribute(Qt::WA_UpdatesDisabled, false);
    update();
}

bool CVideoSurface::eventFilter(QObject*, QEvent* pEvent)
{
    switch (pEvent->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        FollowGeometry();
        break;
    case QEvent::Show:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        Sync();
        break;
    case QEvent::ZOrderChange:
        Restack();
        break;
    case QEvent::ParentChange:
        Attach();
        break;
    default:
        break;
    }
    return false;
}

void CVideoSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_image.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), m_image);
}

void CVideoSurface::Attach()
{
    setParent(m_pWindow->isWindow() ? m_pWindow.data() : m_pWindow->parentWidget());
    Restack();
    FollowGeometry();
    Sync();
}

void CVideoSurface::Restack()
{
    const QObjectList siblings = parentWidget()->children();
    const auto itAbove = std::find_if(
        siblings.begin() + siblings.indexOf(m_pWindow) + 1, siblings.end(), [this](QObject* p) {
            return p != this && p->isWidgetType() && !static_cast<QWidget*>(p)->isWindow();
        });
    if (itAbove == siblings.end())
        raise();
    else
        stackUnder(static_cast<QWidget*>(*itAbove));
}

void CVideoSurface::FollowGeometry()
{
    setGeometry(m_pWindow->isWindow() ? m_pWindow->rect() : m_pWindow->geometry());

    const std::lock_guard lock(m_pLink->m_mutex);
    m_pLink->m_dPixelRatio = devicePixelRatioF();
    const QSize pixels = size() * m_pLink->m_dPixelRatio;
    // Under the lock, so that a `Close` on another thread ends the calls.
    if (std::exchange(m_pLink->m_size, pixels) != pixels && m_pLink->m_onResized)
        m_pLink->m_onResized();
}

} // namespace Sonavi
