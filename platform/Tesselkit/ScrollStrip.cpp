#include "Tesselkit/ScrollStrip.h"

#include "Tesselkit/ToolButton.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOption>
#include <QStylePainter>

namespace Tesselkit {

namespace {

constexpr int ArrowWidth = 16;

} // namespace

CScrollStrip::CScrollStrip(QWidget* parent)
    : QWidget(parent),
      m_pArea(new QScrollArea(this)),
      m_pRow(new QHBoxLayout(new QWidget)),
      m_pPreviousBtn(CreateArrow("m_pPreviousBtn", Qt::LeftArrow)),
      m_pNextBtn(CreateArrow("m_pNextBtn", Qt::RightArrow))
{
    m_pRow->setContentsMargins(0, 0, 0, 0);
    m_pRow->setSpacing(0);

    QWidget* content = m_pRow->parentWidget();
    m_pArea->setObjectName("m_pStripArea");
    m_pArea->setFrameShape(QFrame::NoFrame);
    m_pArea->setFocusPolicy(Qt::NoFocus);
    m_pArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pArea->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    m_pArea->setWidgetResizable(true);
    m_pArea->setWidget(content);
    m_pArea->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pPreviousBtn);
    layout->addWidget(m_pArea, 1);
    layout->addWidget(m_pNextBtn);

    const QScrollBar* bar = m_pArea->horizontalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, &CScrollStrip::UpdateArrows);
    connect(bar, &QScrollBar::valueChanged, this, &CScrollStrip::UpdateArrows);
}

QSize CScrollStrip::sizeHint() const
{
    return {minimumSizeHint().width(), m_pRow->sizeHint().height()};
}

bool CScrollStrip::IsMouseOverArrow() const
{
    return m_pPreviousBtn->underMouse() || m_pNextBtn->underMouse();
}

void CScrollStrip::resizeEvent(QResizeEvent*)
{
    UpdateArrows();
}

void CScrollStrip::paintEvent(QPaintEvent*)
{
    // Lets a style sheet give the strip a background.
    QStyleOption option;
    option.initFrom(this);
    QStylePainter(this).drawPrimitive(QStyle::PE_Widget, option);
}

QToolButton* CScrollStrip::CreateArrow(const QString& name, Qt::ArrowType direction)
{
    auto* arrow = new CToolButton(this);
    arrow->setObjectName(name);
    arrow->setArrowType(direction);
    arrow->setAutoRaise(true);
    arrow->setFocusPolicy(Qt::NoFocus);
    arrow->setFixedWidth(ArrowWidth);
    arrow->hide();
    connect(arrow, &QToolButton::clicked, this, [this, direction] {
        // Half a page, so that a widget which is cut off now is whole afterwards.
        QScrollBar* bar = m_pArea->horizontalScrollBar();
        const int step = m_pArea->width() / 2;
        bar->setValue(bar->value() + (direction == Qt::LeftArrow ? -step : step));
    });
    return arrow;
}

void CScrollStrip::UpdateArrows()
{
    const bool overflows = m_pRow->minimumSize().width() > width();
    const QScrollBar* bar = m_pArea->horizontalScrollBar();
    m_pPreviousBtn->setVisible(overflows);
    m_pNextBtn->setVisible(overflows);
    m_pPreviousBtn->setEnabled(bar->value() > bar->minimum());
    m_pNextBtn->setEnabled(bar->value() < bar->maximum());
}

} // namespace Tesselkit
