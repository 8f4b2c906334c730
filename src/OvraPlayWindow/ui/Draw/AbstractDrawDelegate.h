#pragma once

#include "Sonavi/Sharp.h"

#include <QObject>
#include <QVector>

class QWidget;

namespace OvraPlayWindow {

enum class DrawType : int { DigitalZoom = 1 };

/// Reads the mouse over a video pane and paints over its picture while it is attached.
class CAbstractDrawDelegate : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual DrawType GetDrawType() const = 0;
    virtual bool AttachWidget(QWidget* pWidget) = 0;
    virtual void DetachWidget() = 0;
    virtual bool IsActive() const = 0;
    virtual void Refresh() = 0;
    /// Forgets what was drawn and chosen, without a signal.
    virtual void Reset() = 0;
    /// Runs on the engine's thread.
    virtual void Draw(long lPort, HDC hDC, void* pUser) = 0;

    /// For the engine; `pUser` is the delegate or null.
    static void DrawCallback(long lPort, HDC hDC, void* pUser)
    {
        if (pUser)
            static_cast<CAbstractDrawDelegate*>(pUser)->Draw(lPort, hDC, pUser);
    }

signals:
    /// The shapes for the engine to draw; none clears them.
    void SignalDrawDigitalZoom(const QVector<Sonavi::Sharp>& vsSharp);
};

} // namespace OvraPlayWindow
