#include "Tesselkit/InformationDlg.h"

#include "Fundix/Journal.h"
#include "Tesselkit/Label.h"

#include <QApplication>
#include <QImageReader>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QVBoxLayout>

namespace Tesselkit {

namespace {

constexpr int NoticeWidth = 340;
constexpr int ScreenMargin = 12;
constexpr int MaxMessages = 5;
constexpr QSize ThumbnailSize(240, 135);
constexpr std::chrono::seconds DisplayTime(6);

CInformationDlg* instance = nullptr;

} // namespace

CInformationDlg::CInformationDlg()
    : QFrame(nullptr, Qt::ToolTip),
      m_pMessageLabel(new CLabel(this)),
      m_pPictureLabel(new QLabel(this))
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(Box);

    m_pMessageLabel->setObjectName("m_pMessageLabel");
    m_pMessageLabel->setWordWrap(true);
    m_pPictureLabel->setObjectName("m_pPictureLabel");
    m_pPictureLabel->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->addWidget(m_pMessageLabel);
    layout->addWidget(m_pPictureLabel);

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
    Fundix::Journal::Write(Fundix::Journal::Kind::Message, {{"place", "corner"}, {"text", text}});
    if (text.isEmpty() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (QThread::currentThread() == qApp->thread())
        Instance()->Append(text, parent);
    else
        QMetaObject::invokeMethod(qApp, [text] { Instance()->Append(text, nullptr); });
}

void CInformationDlg::ShowSnapshotAtScreenRightBottom(const QString& path, QWidget* parent)
{
    Fundix::Journal::Write(Fundix::Journal::Kind::Message, {{"place", "snapshot"}, {"text", path}});

    QImageReader reader(path);
    reader.setScaledSize(reader.size().scaled(ThumbnailSize, Qt::KeepAspectRatio));
    const QImage thumbnail = reader.read();
    CInformationDlg* notice = Instance();
    notice->m_pPictureLabel->setPixmap(QPixmap::fromImage(thumbnail));
    notice->m_pPictureLabel->setVisible(!thumbnail.isNull());
    notice->Append(tr("Snapshot saved: %1").arg(path), parent);
}

void CInformationDlg::Append(const QString& text, const QWidget* parent)
{
    m_messages.removeAll(text);
    m_messages.append(text);
    if (m_messages.size() > MaxMessages)
        m_messages.removeFirst();
    m_pMessageLabel->setText(m_messages.join("\n\n"));

    ensurePolished();
    layout()->invalidate();
    setFixedSize(NoticeWidth, heightForWidth(NoticeWidth));
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    setGeometry(QStyle::alignedRect(
        Qt::LeftToRight, Qt::AlignRight | Qt::AlignBottom, size(),
        screen->availableGeometry().adjusted(0, 0, -ScreenMargin, -ScreenMargin)));
    show();
    raise();
    m_hideTimer.start(DisplayTime);
}

void CInformationDlg::mousePressEvent(QMouseEvent*)
{
    hide();
}

void CInformationDlg::hideEvent(QHideEvent*)
{
    m_messages.clear();
    m_pPictureLabel->hide();
}

} // namespace Tesselkit
