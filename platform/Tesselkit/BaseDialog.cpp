#include "Tesselkit/BaseDialog.h"

#include "Tesselkit/TitleBar.h"

#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace Tesselkit {

CBaseDialog::CBaseDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      CWidgetSizeFactory(this),
      m_pLayout(new QVBoxLayout(this)),
      m_pTitleBar(new CTitleBar(this)),
      m_pSetUpUiWidget(new QWidget(this))
{
    // Some dialogs drop their window flags and lie inside their parent.
    setAutoFillBackground(true);

    m_pLayout->setContentsMargins(1, 1, 1, 1);
    m_pLayout->setSpacing(0);
    m_pLayout->addWidget(m_pTitleBar);
    m_pLayout->addWidget(m_pSetUpUiWidget, 1);

    SetCloseBtnVisible(false);
    connect(GetCloseBtn(), &QToolButton::clicked, this, &QWidget::close);
    connect(m_pTitleBar, &CTitleBar::SignalDragged, this, &CBaseDialog::OnTitleDragged);
    connect(m_pTitleBar, &CTitleBar::SignalDoubleClicked, this, &CBaseDialog::OnTitleDoubleClicked);
}

void CBaseDialog::SetContentWnd(QWidget* content)
{
    delete m_pSetUpUiWidget->layout();
    auto* layout = new QVBoxLayout(m_pSetUpUiWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}

void CBaseDialog::SetTitle(const QString& title)
{
    m_pTitleBar->SetTitle(title);
    setWindowTitle(title);
}

void CBaseDialog::AddTitleWidget(QWidget* widget)
{
    m_pTitleBar->AddWidget(widget);
}

QToolButton* CBaseDialog::GetCloseBtn() const
{
    return m_pTitleBar->GetCloseBtn();
}

void CBaseDialog::SetCloseBtnVisible(bool visible)
{
    GetCloseBtn()->setVisible(visible);
}

void CBaseDialog::AddBottomWidget(QWidget* widget)
{
    m_pLayout->addWidget(widget);
}

void CBaseDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel))
        GetCloseBtn()->click();
    else
        QDialog::keyPressEvent(event);
}

void CBaseDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CBaseDialog::OnTitleDragged(const QPoint& position)
{
    if (IsMaximize())
        return;
    if (isWindow()) {
        move(position);
        return;
    }
    // Outside its parent the title bar could never be grabbed again.
    const QSize room = parentWidget()->size() - QSize(width(), m_pTitleBar->height());
    move(qBound(0, position.x(), qMax(0, room.width())),
         qBound(0, position.y(), qMax(0, room.height())));
}

void CBaseDialog::OnTitleDoubleClicked()
{
    if (!m_bTitleDoubleClick)
        return;
    if (IsMaximize())
        ShowNormal();
    else
        Maximize();
    emit SignalWndSizeStatusChanged();
}

} // namespace Tesselkit
