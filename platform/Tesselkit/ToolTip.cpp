#include "Tesselkit/ToolTip.h"

#include <QApplication>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

namespace Tesselkit {

namespace {

/// Qt hides a tip when the press that showed it goes on to a parent, and again at the release.
/// This brings it back both times.
class CClickTip : public QObject
{
public:
    CClickTip(const QPoint& globalPos, const QString& text, QWidget* widget)
        : QObject(widget), m_globalPos(globalPos), m_text(text)
    {
        qApp->installEventFilter(this);
        ShowSoon();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease) {
            qApp->removeEventFilter(this);
            ShowSoon();
        }
        return false;
    }

private:
    void ShowSoon()
    {
        QTimer::singleShot(0, this, [this] {
            QToolTip::showText(m_globalPos, m_text, static_cast<QWidget*>(parent()));
        });
    }

    const QPoint m_globalPos;
    const QString m_text;
};

QPointer<CClickTip> lastClickTip;

} // namespace

void CToolTip::ShowText(const QPoint& globalPos, const QString& text, QWidget* widget)
{
    const QString shown = Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
    QToolTip::showText(globalPos, shown, widget);
    delete lastClickTip;
    if (widget && QApplication::mouseButtons() == Qt::LeftButton)
        lastClickTip = new CClickTip(globalPos, shown, widget);
}

void CToolTip::ShowAtInput(QWidget* input, const QString& text)
{
    ShowText(input->mapToGlobal(QPoint()), text);
}

void CToolTip::HideText()
{
    delete lastClickTip;
    QToolTip::hideText();
}

} // namespace Tesselkit
