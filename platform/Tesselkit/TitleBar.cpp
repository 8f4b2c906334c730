#include "Tesselkit/TitleBar.h"

#include "Tesselkit/Label.h"
#include "Tesselkit/ToolButton.h"

#include <QHBoxLayout>
#include <QMouseEvent>

namespace Tesselkit {

namespace {

constexpr int BarHeight = 30;
constexpr QSize CloseButtonSize(24, 23);
constexpr QChar CloseGlyph(0x00d7);

} // namespace

CTitleBar::CTitleBar(QWidget* parent)
    : QFrame(parent),
      m_pLayout(new QHBoxLayout(this)),
      m_pTitleLabel(new CLabel(this)),
      m_pCloseBtn(new CToolButton(this))
{
    setObjectName("m_pTitleBar");
    setFixedHeight(BarHeight);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);

    m_pTitleLabel->setObjectName("m_pTitleLabel");
    m_pTitleLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    m_pCloseBtn->setObjectName("m_pCloseBtn");
    m_pCloseBtn->setText(CloseGlyph);
    m_pCloseBtn->setToolTip(tr("Close"));
    m_pCloseBtn->setAutoRaise(true);
    m_pCloseBtn->setFocusPolicy(Qt::NoFocus);
    m_pCloseBtn->setFixedSize(CloseButtonSize);

    m_pLayout->setContentsMargins(8, 0, 3, 0);
    m_pLayout->setSpacing(2);
    m_pLayout->addWidget(m_pTitleLabel, 1);
    m_pLayout->addWidget(m_pCloseBtn);
}

void CTitleBar::SetTitle(const QString& title)
{
    m_pTitleLabel->setText(title);
}

void CTitleBar::AddWidget(QWidget* widget)
{
    m_pLayout->insertWidget(m_pLayout->indexOf(m_pCloseBtn), widget);
}

void CTitleBar::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A window that the window manager has placed may still believe that it lies at (0, 0).
    m_grip = parentWidget()->isWindow() ? mapToParent(event->pos())
                                        : event->globalPos() - parentWidget()->pos();
}

void CTitleBar::mouseMoveEvent(QMouseEvent* event)
{
    if (m_grip && event->buttons().testFlag(Qt::LeftButton))
        emit SignalDragged(event->globalPos() - *m_grip);
}

void CTitleBar::mouseReleaseEvent(QMouseEvent*)
{
    m_grip.reset();
}

void CTitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit SignalDoubleClicked();
}

} // namespace Tesselkit
