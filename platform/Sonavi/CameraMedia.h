#pragma once

#include "Fundix/ObserverList.h"
#include "Sonavi/Recording.h"
#include "Sonavi/Thermometry.h"

#include <QImage>
#include <QRectF>

#include <optional>
#include <vector>

namespace Sonavi {

class CStopToken;

/// Something that a camera announces of its own accord; engines pass it on as a notification.
struct MediaEvent
{
    enum class Engine { Preview, Playback, Search };

    Engine enumEngine = Engine::Preview;
    /// One of that engine's notification codes.
    int iCode = 0;
    int iErrorModule = 0;
    int iErrorCode = 0;
};

class IMediaObserver
{
public:
    virtual void OnMediaEvent(const MediaEvent& event) = 0;

protected:
    ~IMediaObserver() = default;
};

struct FirePoint
{
    /// In fractions of the picture.
    QRectF rcFrame;
    float fMaxTemperature = 0;
    int iMetres = 0;
};

struct ThermalReading
{
    ThermometryBlock block{};
    std::optional<FirePoint> fire;
};

/// What the engines need of a camera. They call it from their own threads.
class ICameraMedia
{
public:
    enum class KeyState {
        /// Not encrypted, or the stored key fits.
        Readable,
        Missing,
        Wrong,
    };

    virtual ~ICameraMedia() = default;

    virtual bool IsOnline() const = 0;
    virtual KeyState GetKeyState() const = 0;
    /// The time on the camera's own clock, which need not be ours: its scene shows it, and its
    /// records and the times of the other calls follow it.
    virtual Millis Now() const = 0;
    /// Whether the preview engine may start showing the camera. A refusal of one start is used up
    /// by answering false.
    virtual bool AcceptPreviewStart() = 0;
    /// Whether its sound, live or played back, can be opened.
    virtual bool HasSound() const = 0;
    /// A file or anything else that FFmpeg opens; empty when the live picture is the scene. It may
    /// hold a login: never log or show it.
    virtual std::string GetLiveAddress(bool bSubStream) const = 0;
    /// What a camera without a source sees at `time`, in `QImage::Format_RGB32`.
    virtual QImage DrawScene(Millis time, bool bSubStream) const = 0;
    /// The recordings that touch the span, oldest first. May take long, but ends soon after a stop.
    /// Answers 0 or a code of `Fundix::Error::MediaCode`.
    virtual int FindRecordings(std::time_t tBegin, std::time_t tEnd, const CStopToken& stop,
                               std::vector<Recording>& vcRecordings) const = 0;

    /// Each is empty when the camera has no such data.
    virtual std::optional<ThermalReading> GetThermalReading(Millis time) const = 0;
    virtual std::optional<float> GetTemperatureAt(Millis time, const QPointF& ptFraction) const = 0;
    virtual std::optional<PTZInfo> GetPose(Millis time) const = 0;

    Fundix::CSyncObserverList<IMediaObserver>& Observers() { return m_observers; }

private:
    Fundix::CSyncObserverList<IMediaObserver> m_observers;
};

} // namespace Sonavi
