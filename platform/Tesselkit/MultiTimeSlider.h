#pragma once

#include "Tesselkit/TimeSliderData.h"

#include <QMap>
#include <QWidget>

#include <ctime>
#include <optional>
#include <utility>

namespace Tesselkit {

/// A time scale above numbered tracks, each with coloured segments and a play mark. The view is
/// centred on the current time; the wheel moves it.
class CMultiTimeSlider : public QWidget
{
    Q_OBJECT

public:
    using Segment = struTimeSliderData::TimeSegmentParam;

    explicit CMultiTimeSlider(QWidget* parent = nullptr);

    /// Leaves out the line that names the current time.
    void SetShowSimplifyMode();
    void SetSpanType(TimeSliderOneScale scale);
    /// The view no longer stays centred on the play mark: it moves only when the mark runs out of
    /// it.
    void CloseSynTime() { m_bSynTime = false; }
    int GetHintHeight() const;

    /// Drops the segments, the play marks and the range.
    void Reset();
    /// Keeps the middle of the view within these days.
    void SetTimeRange(const QDate& begin, const QDate& end);
    void AddTime(const QList<Segment>& segments, int track);
    void ClearTime(int track);
    /// Moves the track's play mark; with `centre` the view too.
    void SetPlayTime(int track, time_t time, bool centre);
    void SetCurrentTime(time_t time);
    time_t GetCurrentTime() const { return m_tmCurrent; }

signals:
    void SignalMouseClick(time_t time);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    struct Track
    {
        QList<Segment> segments;
        std::optional<time_t> playTime;
    };

    /// Limited to a little outside the widget, however far away the time is.
    int ToX(time_t time) const;
    time_t ToTime(int x) const;
    bool IsInView(time_t time) const;
    void PaintScale(QPainter& painter, int top) const;
    void PaintTrack(QPainter& painter, const Track& track, int top) const;

    QMap<int, Track> m_tracks{{0, {}}};
    std::optional<std::pair<time_t, time_t>> m_range;
    time_t m_tmCurrent;
    int m_iSpanSeconds;
    bool m_bSimplified = false;
    bool m_bSynTime = true;
    bool m_bPressed = false;
};

} // namespace Tesselkit
