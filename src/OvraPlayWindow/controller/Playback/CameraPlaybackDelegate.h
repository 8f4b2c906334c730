#pragma once

#include <QObject>

namespace OvraPlayWindow {

class CPlaybackRemoteEvent;

/// Gets each playback event after its controller has handled it.
class CAbstractCameraPlaybackDelegate : public QObject
{
    Q_OBJECT

public:
    explicit CAbstractCameraPlaybackDelegate(QObject* pParent = nullptr) : QObject(pParent) {}

    virtual void HandlePlaybackEvent(const CPlaybackRemoteEvent& event) = 0;
};

/// Tells the operator when a playback has reached its end.
class CCameraPlaybackDelegate : public CAbstractCameraPlaybackDelegate
{
    Q_OBJECT

public:
    using CAbstractCameraPlaybackDelegate::CAbstractCameraPlaybackDelegate;

    void HandlePlaybackEvent(const CPlaybackRemoteEvent& event) override;
};

/// For the playback of events, whose end is no news.
class CEventPlaybackDelegate : public CAbstractCameraPlaybackDelegate
{
    Q_OBJECT

public:
    using CAbstractCameraPlaybackDelegate::CAbstractCameraPlaybackDelegate;

    void HandlePlaybackEvent(const CPlaybackRemoteEvent&) override {}
};

} // namespace OvraPlayWindow
