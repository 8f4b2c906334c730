#include "host/app/Screenshot.h"

#include "Strativa/PublicClientController.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace Host {

QPixmap GrabWindows()
{
    const QWidget* pMain = Strativa::ClientController()->GetMainWindowPtr();
    QWidgetList listWindows;
    QRect bounds;
    for (QWidget* pWindow : QApplication::topLevelWidgets()) {
        if (pWindow->isVisible()) {
            listWindows << pWindow;
            bounds |= pWindow->geometry();
        }
    }
    if (bounds.isEmpty())
        return {};

    // Qt does not tell the stacking order; this is the one that window managers keep.
    const auto layer = [pMain](const QWidget* pWindow) {
        const bool bFloats = pWindow->windowFlags().testFlag(Qt::Popup);
        return std::tuple(pWindow != pMain, bFloats, pWindow->isModal(), pWindow->isActiveWindow());
    };
    std::stable_sort(listWindows.begin(), listWindows.end(),
                     [&](const QWidget* pA, const QWidget* pB) { return layer(pA) < layer(pB); });

    QPixmap picture(bounds.size());
    picture.fill(Qt::black);
    QPainter painter(&picture);
    for (QWidget* pWindow : listWindows)
        painter.drawPixmap(pWindow->geometry().translated(-bounds.topLeft()), pWindow->grab());
    painter.end();
    return picture;
}

} // namespace Host
