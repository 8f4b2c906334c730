#include "Tesselkit/WidgetSizeFactory.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace Tesselkit {

void CWidgetSizeFactory::Maximize()
{
    if (!m_bMaximized)
        m_normalGeometry = m_pWindow->geometry();
    m_bMaximized = true;
    m_pWindow->setGeometry(AvailableArea());
}

void CWidgetSizeFactory::ShowNormal(const QSize& size)
{
    QRect target = m_bMaximized ? m_normalGeometry : m_pWindow->geometry();
    m_bMaximized = false;
    if (size.isValid())
        target.setSize(size);

    // The title bar has to stay within reach, so the top-left corner has the last word.
    const QRect area = AvailableArea();
    target.moveRight(std::min(target.right(), area.right()));
    target.moveBottom(std::min(target.bottom(), area.bottom()));
    target.moveTo(std::max(target.left(), area.left()), std::max(target.top(), area.top()));

    m_pWindow->resize(target.size());
    // A window that was never moved is centred when it is first shown.
    if (target.topLeft() != m_pWindow->pos())
        m_pWindow->move(target.topLeft());
}

QRect CWidgetSizeFactory::AvailableArea() const
{
    return m_pWindow->isWindow() ? m_pWindow->screen()->availableGeometry()
                                 : m_pWindow->parentWidget()->rect();
}

} // namespace Tesselkit
