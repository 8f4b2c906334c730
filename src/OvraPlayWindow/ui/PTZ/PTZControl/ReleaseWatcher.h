#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

/// Waits for the end of one press of the left mouse button or of a key, whichever widget gets the
/// release. The press also ends when the release may never come: the pressed widget is hidden or
/// disabled, or its window loses the input.
class CReleaseWatcher : public QObject
{
    Q_OBJECT

public:
    using Handler = std::function<void()>;

    // Both end the former press first.
    void WatchButton(QWidget* pPressed, Handler onRelease);
    void WatchKey(QWidget* pPressed, int iKey, Handler onRelease);

    /// Ends the press now, if there is one.
    void Release();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    static constexpr int NoKey = 0;

    bool EndsPress(const QObject* pWatched, const QEvent* pEvent) const;

    QPointer<QWidget> m_pPressed;
    int m_iKey = NoKey;
    Handler m_onRelease;
};
