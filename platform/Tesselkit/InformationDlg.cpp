#include "Tesselkit/InformationDlg.h"

#include "Tesselkit/Label.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>

namespace Tesselkit {

namespace {

constexpr int NoticeWidth = 340;
constexpr int ScreenMargin = 12;
constexpr int MaxMessages = 5;
constexpr std::chrono::seconds DisplayTime(6);

CInformationDlg* instance = nullptr;

} // namespace

CInformationDlg::CInformationDlg() : QFrame(nullptr, Qt::ToolTip), m_pMessageLabel(new CLabel(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(Box);

    m_pMessageLabel->setObjectName("m_pMessageLabel");
    m_pMessageLabel->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->addWidget(m_pMessageLabel);

    m_hideTimer.setSingleShot(true);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

CInformationDlg* CInformationDlg::Instance()
{
    if (!instance) {
        instance = new CInformationDlg;
        qAddPostRoutine([] { delete std::exchange(instance, nullptr); });
    }
    return instance;
}

void CInformationDlg::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent)
{
    if (text.isEmpty() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (QThread::currentThread() == qApp->thread())
        Instance()->Append(text, parent);
    else
        QMetaObject::invokeMethod(qApp, [text] { Instance()->Append(text, nullptr); });
}

void CInformationDlg::Append(const QString& text, const QWidget* parent)
{
    m_messages.removeAll(text);
    m_messages.append(text);
    if (m_messages.size() > MaxMessages)
        m_messages.removeFirst();
    m_pMessageLabel->setText(m_messages.join("\n\n"));

    ensurePolished();
    setFixedSize(NoticeWidth, heightForWidth(NoticeWidth));
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    setGeometry(QStyle::alignedRect(
        Qt::LeftToRight, Qt::AlignRight | Qt::AlignBottom, size(),
        screen->availableGeometry().adjusted(0, 0, -ScreenMargin, -ScreenMargin)));
    show();
    raise();
    m_hideTimer.start(DisplayTime);
    emit SignalInformationShown(text);
}

void CInformationDlg::mousePressEvent(QMouseEvent*)
{
    hide();
}

void CInformationDlg::hideEvent(QHideEvent*)
{
    m_messages.clear();
}

} // namespace Tesselkit
