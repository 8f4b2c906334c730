/*
 * Collects short messages in one frameless notice and places it in the corner of a screen. The
 * static functions write to the journal and hand over to `Append`, which drops outdated messages,
 * adds the new one, refreshes the labels, sizes and places the window and restarts the hide timer.
 * Hiding, whether by timer or click, empties the list, so the next message starts a fresh notice.
 */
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
        // A widget must not outlive the application object, so the notice is deleted while that
        // object is being destroyed. The pointer is cleared along with it.
        qAddPostRoutine([] { delete std::exchange(instance, nullptr); });
    }
    return instance;
}

void CInformationDlg::ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent)
{
    Fundix::Journal::Write(Fundix::Journal::Kind::Message, {{"place", "corner"}, {"text", text}});
    // The journal entry is already written here, so an empty text, or a program without a
    // `QApplication`, loses just the window.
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
    // Scaled while reading, so the full picture need not be kept: 1920 x 1080 becomes 240 x 135,
    // and 640 x 480 becomes 180 x 135.
    reader.setScaledSize(reader.size().scaled(ThumbnailSize, Qt::KeepAspectRatio));
    Instance()->Append(tr("Snapshot saved: %1").arg(path), parent,
                       QPixmap::fromImage(reader.read()));
}

void CInformationDlg::Append(const QString& text, const QWidget* parent, const QPixmap& picture)
{
    // A camera that keeps failing keeps the notice open, but not the old news in it.
    const auto isObsolete = [&](const Message& message) {
        return message.text == text || message.deadline.hasExpired();
    };
    // A repeated text is taken out and comes back at the end with a new deadline. The deadlines
    // are needed because the timer restarts with each message: with messages at 0, 5 and 7
    // seconds, the third one removes the first, which ran out at 6.
    m_messages.erase(std::remove_if(m_messages.begin(), m_messages.end(), isObsolete),
                     m_messages.end());
    m_messages.append({text, picture, QDeadlineTimer(DisplayTime)});
    if (m_messages.size() > MaxMessages)
        m_messages.removeFirst();
    ShowMessages();

    // The style must be applied and cached sizes dropped before measuring, or the height would be
    // that of the earlier font or text.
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

void CInformationDlg::ShowMessages()
{
    QStringList texts;
    QPixmap picture;
    // The texts are joined from oldest to newest, while the last picture found wins, so one
    // picture is shown at most.
    for (const Message& message : qAsConst(m_messages)) {
        texts << message.text;
        if (!message.picture.isNull())
            picture = message.picture;
    }
    // Zero-width spaces let a recording's long name wrap.
    m_pMessageLabel->setText(texts.join("\n\n").replace('_', "_\u200b"));
    m_pPictureLabel->setPixmap(picture);
    m_pPictureLabel->setVisible(!picture.isNull());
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
