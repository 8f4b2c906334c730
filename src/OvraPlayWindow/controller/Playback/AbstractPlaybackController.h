#pragma once

#include "Sonavi/Types.h"

#include <QObject>

namespace OvraPlayWindow {

/// What a display window needs of any playback controller to draw over its picture and to zoom it.
class CAbstractPlaybackController : public QObject
{
    Q_OBJECT

public:
    explicit CAbstractPlaybackController(QObject* pParent = nullptr) : QObject(pParent) {}

    virtual int GetPort() const = 0;
    /// The callback runs on the engine's thread. Null removes it, and waits for a call in flight.
    virtual void RegisterDrawFun(Sonavi::DrawFun pfnDraw, void* pUser, unsigned int uOption) = 0;
    /// In fractions of the picture; four times -1 is all of it.
    virtual bool SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom) = 0;
};

} // namespace OvraPlayWindow
