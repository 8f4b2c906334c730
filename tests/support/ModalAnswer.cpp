/*
 * A blocking dialog or menu runs its own event loop, in which timers still fire; each CModalAnswer
 * uses one to poll for it. The answer at the head of g_listWaiting takes the widget, stores its
 * texts and calls the handler. An answer leaves the queue when it is asked or destroyed, so an
 * unused one does not hold up those behind it.
 */
#include "support/ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QTest>

namespace Test {

namespace {

constexpr std::chrono::milliseconds PollInterval(5);

QList<CModalAnswer*> g_listWaiting;

QString TextOf(const QWidget& modal)
{
    QStringList listTexts;
    for (const QLabel* pLabel : modal.findChildren<QLabel*>())
        listTexts << pLabel->text();
    for (const QAction* pAction : modal.actions()) {
        if (pAction->isVisible())
            listTexts << pAction->text();
    }
    listTexts.removeAll(QString());
    return listTexts.join('\n');
}

/// The actions that lead from `menu` down to the one called `strText`; empty when there is none.
QList<QAction*> FindPath(const QWidget& menu, const QString& strText)
{
    for (QAction* pAction : menu.actions()) {
        if (!pAction->isVisible() || !pAction->isEnabled())
            continue;
        // The title of a sub-menu does not count as a match; only an action that can be triggered
        // does.
        if (!pAction->menu() && pAction->text() == strText)
            return {pAction};
        if (pAction->menu()) {
            if (const QList<QAction*> listRest = FindPath(*pAction->menu(), strText);
                !listRest.isEmpty())
                return QList<QAction*>{pAction} + listRest;
        }
    }
    return {};
}

} // namespace

CModalAnswer::CModalAnswer(Handler handler) : m_handler(std::move(handler))
{
    g_listWaiting << this;
    QObject::connect(&m_timer, &QTimer::timeout, [this] { OnPoll(); });
    m_timer.start(PollInterval);
}

CModalAnswer::~CModalAnswer()
{
    g_listWaiting.removeAll(this);
}

void CModalAnswer::OnPoll()
{
    // A menu opened over a modal dialog has the input, so pop-ups come first.
    QWidget* pModal = QApplication::activePopupWidget();
    if (!pModal)
        pModal = QApplication::activeModalWidget();
    if (!pModal || g_listWaiting.value(0) != this)
        return;
    // All this comes before the handler, which may open another dialog: the next answer must then
    // be at the head, and this one must not fire again.
    g_listWaiting.removeFirst();
    m_timer.stop();
    m_bAsked = true;
    m_strText = TextOf(*pModal);
    m_handler(pModal);
}

CModalAnswer::Handler ClickButton(const QString& strText)
{
    return [strText](QWidget* pModal) {
        for (QAbstractButton* pButton : pModal->findChildren<QAbstractButton*>()) {
            // The mnemonic mark is dropped, so "&OK" is found as "OK".
            if (pButton->isVisible() && pButton->isEnabled()
                && pButton->text().remove('&') == strText)
                return pButton->click();
        }
        pModal->close();
        QFAIL(qPrintable("No button " + strText));
    };
}

CModalAnswer::Handler PickAction(const QString& strText)
{
    return [strText](QWidget* pModal) {
        auto* pMenu = qobject_cast<QMenu*>(pModal);
        const QList<QAction*> listPath = FindPath(*pModal, strText);
        if (!pMenu || listPath.isEmpty()) {
            pModal->close();
            QFAIL(qPrintable("No menu action " + strText));
        }
        // Activating an entry in its parent menu leads on to the sub-menu, so the key below
        // reaches the innermost one.
        for (QAction* pAction : listPath) {
            pMenu->setActiveAction(pAction);
            if (pAction->menu())
                pMenu = pAction->menu();
        }
        QTest::keyClick(pMenu, Qt::Key_Return);
    };
}

CModalAnswer::Handler Dismiss()
{
    return [](QWidget* pModal) { pModal->close(); };
}

} // namespace Test
