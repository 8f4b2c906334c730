#pragma once

#include <QMainWindow>

class QLabel;

namespace Host {

class CSession;

/// The client's window: a page, and the Site panel beside it. Closing it ends the session.
class CMainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CMainWindow(CSession& session);

    /// The window becomes the page's parent; its maker may delete it at any time before that goes.
    void ShowPage(QWidget* pPage, const QString& strName, const QPixmap& icon);

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    CSession& m_session;
    QLabel* m_pIconLabel;
    QLabel* m_pNameLabel;
};

} // namespace Host
