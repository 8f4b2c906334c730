#pragma once

#include <QTimer>

#include <functional>

class QWidget;

namespace Test {

/// Answers the next modal dialog or pop-up menu from inside its event loop. Make one before the
/// call that blocks; several that wait at once answer in the order in which they were made.
///
///     CModalAnswer answer(ClickButton("OK"));
///     pDeleteButton->click();
///     QVERIFY(answer.WasAsked());
class CModalAnswer
{
public:
    /// It must close the widget, or leave that to a later answer.
    using Handler = std::function<void(QWidget* pModal)>;

    explicit CModalAnswer(Handler handler);
    ~CModalAnswer();

    bool WasAsked() const { return m_bAsked; }
    /// The texts of the dialog's labels or the menu's visible actions, one a line.
    QString GetText() const { return m_strText; }

private:
    void OnPoll();

    Handler m_handler;
    QTimer m_timer;
    bool m_bAsked = false;
    QString m_strText;
};

// A missing or disabled button or action fails the test and closes the widget.
CModalAnswer::Handler ClickButton(const QString& strText);
/// Looks into sub-menus too.
CModalAnswer::Handler PickAction(const QString& strText);
CModalAnswer::Handler Dismiss();

} // namespace Test
