/*
 * Draws a time scale with a row of coloured segments for each track, and turns clicks into times.
 * `m_tmCurrent` is the time at the middle of the widget and `m_iSpanSeconds` the time across its
 * width; `ToX` and `ToTime` convert between pixels and times from these two. The wheel, a new play
 * time and a new range all move the view through `SetCurrentTime`, which keeps it within the
 * range. A click moves nothing itself but is reported by signal.
 */
#include "Tesselkit/MultiTimeSlider.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace Tesselkit {

namespace {

constexpr int CaptionHeight = 16;
constexpr int ScaleHeight = 14;
constexpr int TrackHeight = 10;
constexpr int LabelPixelSize = 10;
constexpr int LabelWidth = 40;
constexpr int MarksInView = 10;
constexpr int FirstSpanSeconds = 60 * 60;
constexpr int TenMinutesSpanSeconds = 10 * 60;

int SpanSeconds(TimeSliderOneScale scale)
{
    return scale == TimeSliderOneScale::TenMinutes ? TenMinutesSpanSeconds : FirstSpanSeconds;
}

QString Format(time_t time, const char* format)
{
    return QDateTime::fromSecsSinceEpoch(time).toString(format);
}

} // namespace

CMultiTimeSlider::CMultiTimeSlider(QWidget* parent)
    : QWidget(parent), m_tmCurrent(std::time(nullptr)), m_iSpanSeconds(FirstSpanSeconds)
{
    setCursor(Qt::PointingHandCursor);
}

void CMultiTimeSlider::SetShowSimplifyMode()
{
    m_bSimplified = true;
    update();
}

void CMultiTimeSlider::SetSpanType(TimeSliderOneScale scale)
{
    m_iSpanSeconds = SpanSeconds(scale);
    update();
}

int CMultiTimeSlider::GetHintHeight() const
{
    // Must add up to the heights that `paintEvent` stacks: two tracks need 16 + 14 + 20 = 50
    // pixels, or 34 in simplified mode.
    return (m_bSimplified ? 0 : CaptionHeight) + ScaleHeight + m_tracks.size() * TrackHeight;
}

void CMultiTimeSlider::Reset()
{
    // The tracks are emptied but stay in place, so their numbers remain valid.
    for (Track& track : m_tracks)
        track = {};
    m_range.reset();
    update();
}

void CMultiTimeSlider::SetTimeRange(const QDate& begin, const QDate& end)
{
    m_range.reset();
    if (begin.isValid() && begin <= end) {
        // The last day counts in full: the range ends at the start of the day after it. Invalid or
        // reversed dates leave the view without limits.
        m_range.emplace(begin.startOfDay().toSecsSinceEpoch(),
                        end.addDays(1).startOfDay().toSecsSinceEpoch());
    }
    SetCurrentTime(m_tmCurrent);
}

void CMultiTimeSlider::AddTime(const QList<Segment>& segments, int track)
{
    m_tracks[track].segments += segments;
    update();
}

void CMultiTimeSlider::ClearTime(int track)
{
    m_tracks[track].segments.clear();
    update();
}

void CMultiTimeSlider::SetPlayTime(int track, time_t time, bool centre)
{
    const std::optional<time_t> before = std::exchange(m_tracks[track].playTime, time);
    // A view that the operator has moved away from the mark is left where it is.
    const bool ranOut = before && IsInView(*before) && !IsInView(time);
    // The view follows a mark that runs out of it. With an hour in view around 12:00, a mark going
    // from 12:30:00 to 12:30:01 brings the middle to 12:30:01. Otherwise the current time is set
    // again, which repaints the moved mark.
    SetCurrentTime(centre || m_bSynTime || ranOut ? time : m_tmCurrent);
}

void CMultiTimeSlider::SetCurrentTime(time_t time)
{
    m_tmCurrent = m_range ? std::clamp(time, m_range->first, m_range->second) : time;
    update();
}

void CMultiTimeSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    QFont labelFont = font();
    labelFont.setPixelSize(LabelPixelSize);
    painter.setFont(labelFont);

    int top = 0;
    if (!m_bSimplified) {
        painter.drawText(0, 0, width(), CaptionHeight, Qt::AlignCenter,
                         Format(m_tmCurrent, "yyyy-MM-dd hh:mm:ss"));
        top += CaptionHeight;
    }
    PaintScale(painter, top);
    top += ScaleHeight;
    // Painted from top to bottom, since a play mark reaches 3 pixels up into the row above, which
    // must already be drawn.
    for (const Track& track : qAsConst(m_tracks)) {
        PaintTrack(painter, track, top);
        top += TrackHeight;
    }
}

void CMultiTimeSlider::mousePressEvent(QMouseEvent* event)
{
    m_bPressed = event->button() == Qt::LeftButton;
    event->setAccepted(m_bPressed);
}

void CMultiTimeSlider::mouseReleaseEvent(QMouseEvent* event)
{
    // Leaving the widget before the release cancels the click. The release after a double click
    // reports nothing, as the flag was cleared by the first one.
    if (std::exchange(m_bPressed, false) && rect().contains(event->pos()))
        emit SignalMouseClick(ToTime(event->x()));
}

void CMultiTimeSlider::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Its first click has been reported, and the window below must not take it for its own.
    event->accept();
}

void CMultiTimeSlider::wheelEvent(QWheelEvent* event)
{
    const int markSeconds = m_iSpanSeconds / MarksInView;
    // One wheel step moves the view by one mark, which is 6 minutes with an hour in view.
    // Multiplying before dividing lets finer wheels move it by part of a mark: a delta of 15 gives
    // 45 seconds.
    SetCurrentTime(m_tmCurrent
                   - event->angleDelta().y() * markSeconds / QWheelEvent::DefaultDeltasPerStep);
}

int CMultiTimeSlider::ToX(time_t time) const
{
    // With a width of 600 and an hour in view, a time 15 minutes after the middle gives 0.75 and
    // thus x 450. The clamp keeps far times outside the widget but within the range of `int`.
    const double fraction = 0.5 + static_cast<double>(time - m_tmCurrent) / m_iSpanSeconds;
    return qRound(std::clamp(fraction, -1.0, 2.0) * width());
}

time_t CMultiTimeSlider::ToTime(int x) const
{
    return m_tmCurrent + qRound((static_cast<double>(x) / width() - 0.5) * m_iSpanSeconds);
}

bool CMultiTimeSlider::IsInView(time_t time) const
{
    return std::abs(time - m_tmCurrent) <= m_iSpanSeconds / 2;
}

void CMultiTimeSlider::PaintScale(QPainter& painter, int top) const
{
    const int markSeconds = m_iSpanSeconds / MarksInView;
    // Labels are thinned out where marks stand closer than a label is wide: at a width of 300
    // every second mark has one, at 600 each mark.
    const int marksPerLabel = 1 + LabelWidth * MarksInView / width();
    // Marks are counted from the epoch rather than from the left edge, so marks and labels move
    // along with the time when the view is shifted.
    for (time_t mark = ToTime(0) / markSeconds; mark <= ToTime(width()) / markSeconds; ++mark) {
        const int x = ToX(mark * markSeconds);
        const bool labelled = mark % marksPerLabel == 0 && x >= 0 && x + LabelWidth <= width();
        painter.drawLine(x, top + (labelled ? 3 : ScaleHeight - 3), x, top + ScaleHeight);
        if (labelled)
            painter.drawText(x + 3, top + LabelPixelSize + 1, Format(mark * markSeconds, "hh:mm"));
    }
}

void CMultiTimeSlider::PaintTrack(QPainter& painter, const Track& track, int top) const
{
    painter.fillRect(0, top, width(), TrackHeight, palette().base());
    for (const Segment& segment : track.segments) {
        const int left = ToX(segment.begin.toSecsSinceEpoch());
        const int right = ToX(segment.end.toSecsSinceEpoch());
        // At least one pixel wide, so that a segment of a few seconds does not vanish when an hour
        // is in view.
        painter.fillRect(left, top + 1, std::max(1, right - left), TrackHeight - 2, segment.brush);
    }
    if (track.playTime) {
        const int x = ToX(*track.playTime);
        // The wider strip in the base colour sets the mark off from segments of a similar colour.
        painter.fillRect(x - 2, top, 5, TrackHeight, palette().base());
        painter.fillRect(x - 1, top - 3, 3, TrackHeight + 3, palette().text());
    }
}

} // namespace Tesselkit
