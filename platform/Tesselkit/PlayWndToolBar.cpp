#include "Tesselkit/PlayWndToolBar.h"

#include <QAbstractButton>
#include <QHBoxLayout>

namespace Tesselkit {

namespace {

void Reparent(QWidget* widget, QWidget* parent)
{
    const bool hidden = widget->isHidden() && widget->testAttribute(Qt::WA_WState_ExplicitShowHide);
    widget->setParent(parent);
    widget->setVisible(!hidden);
}

} // namespace

CPlayWndToolBar::CPlayWndToolBar(QWidget* parent)
    : CScrollStrip(parent), m_sides{new QHBoxLayout, new QHBoxLayout}, m_pShelf(new QWidget(this))
{
    m_pShelf->hide();
    GetRow()->setContentsMargins(2, 0, 2, 0);
    GetRow()->addLayout(m_sides[LeftSide]);
    GetRow()->addStretch();
    GetRow()->addLayout(m_sides[RightSide]);
}

void CPlayWndToolBar::AddWidgets(Side side, const QList<QWidget*>& widgets)
{
    DeleteWidgets(widgets);
    for (QWidget* widget : widgets) {
        Reparent(widget, GetRow()->parentWidget());
        m_sides[side]->addWidget(widget);
    }
}

void CPlayWndToolBar::DeleteWidgets(const QList<QWidget*>& widgets)
{
    // A layout lets go of a widget that gets another parent.
    for (QWidget* widget : widgets)
        Reparent(widget, m_pShelf);
}

void CPlayWndToolBar::LayoutAll()
{
    for (auto* button : findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (layout()->indexOf(button) < 0)
            Reparent(button, m_pShelf);
    }
    GetRow()->activate();
}

} // namespace Tesselkit
