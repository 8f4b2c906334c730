#pragma once

#include <QDeadlineTimer>
#include <QFrame>
#include <QPixmap>
#include <QTimer>

class QLabel;

namespace Tesselkit {

/// The notice at the bottom right of the screen. It lists the latest messages, takes no focus, and
/// goes after a few seconds or on a click. Every message also goes into the journal.
class CInformationDlg : public QFrame
{
    Q_OBJECT

public:
    /// Adds `text` to the notice, on the screen of `parent`. Returns at once and never spins the
    /// event loop. May be called from any thread.
    static void ShowInformationAtScreenRightBottom(const QString& text, QWidget* parent = nullptr);

    /// Adds the path of a snapshot and a small copy of its picture. GUI thread only.
    static void ShowSnapshotAtScreenRightBottom(const QString& path, QWidget* parent = nullptr);

    /// The one notice, which lives as long as the application object. GUI thread only.
    static CInformationDlg* Instance();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Message
    {
        QString text;
        QPixmap picture;
        QDeadlineTimer deadline;
    };

    CInformationDlg();

    void Append(const QString& text, const QWidget* parent, const QPixmap& picture = {});
    void ShowMessages();

    QLabel* m_pMessageLabel;
    QLabel* m_pPictureLabel;
    QList<Message> m_messages;
    QTimer m_hideTimer;
};

} // namespace Tesselkit
