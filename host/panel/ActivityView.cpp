/*
 * Shows alarm events and new journal records as one list ordered by time. Events are queued as
 * they arrive, while the journal is read from its file only on `Refresh`, which merges both and
 * appends them. Each source is cut to its latest lines per refresh, so a burst drops older lines
 * instead of slowing the window.
 */
#include "host/panel/ActivityView.h"

#include "Fundix/Journal.h"
#include "host/site/GroupManager.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonDocument>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace Host {

namespace {

constexpr int MaxLines = 200;
// For events and journal records separately, so a refresh appends at most 40 lines.
constexpr int MaxLinesAtOnce = 20;
constexpr qint64 MaxBytesAtOnce = 8192;
constexpr int MaxLineLength = 300;
constexpr char MutedColor[] = "#8d98a6";
constexpr char AlarmColor[] = "#ff7b7d";

// Names the first source that the site knows, in the order of this list, or none if it knows none
// of them.
QString Describe(const AlarmEvent& event, const CGroupManager& groups)
{
    const std::pair<ElementKind, ID> sources[] = {{ElementKind::Camera, event.nCameraID},
                                                  {ElementKind::AlarmInput, event.nAlarmInputID},
                                                  {ElementKind::Region, event.nRegionID},
                                                  {ElementKind::Door, event.nDoorID}};
    QString strText = event.bStart ? event.strAlarmName : event.strAlarmName + " ended";
    for (const auto& [enumKind, id] : sources) {
        if (const CElement* pElement = groups.Find(enumKind, id))
            return QString::fromStdString(pElement->GetView().GetName()) + ": " + strText;
    }
    return strText;
}

QString ToText(const QJsonValue& value)
{
    return value.isArray() ? value.toVariant().toStringList().join(',')
                           : value.toVariant().toString();
}

// A record with a text shows just that. Others become their kind and command, then the remaining
// fields, so kind "request" and command "preset" with code 8 give "request preset code=8".
QString Describe(QJsonObject record)
{
    if (record.contains("text"))
        return record["text"].toString();
    record.remove("time");
    QStringList listWords{record.take("kind").toString(), record.take("command").toString()};
    for (auto it = record.begin(); it != record.end(); ++it)
        listWords << it.key() + '=' + ToText(it.value());
    return listWords.join(' ');
}

} // namespace

// Starting at the journal's present end leaves out what earlier runs wrote.
CActivityView::CActivityView(QWidget* pParent)
    : QPlainTextEdit(pParent), m_iJournalOffset(QFileInfo(Fundix::Journal::GetPath()).size())
{
    setReadOnly(true);
    setMaximumBlockCount(MaxLines);
    // Wrapped lines are laid out late, so a comparison with the scroll bar's maximum loses the
    // bottom after a while. Only the reader decides: who scrolled up to read stays there.
    const QScrollBar* pBar = verticalScrollBar();
    // The signal comes before the bar's value changes, so the slider position is the one to ask.
    // Scrolling from code does not send it.
    connect(pBar, &QAbstractSlider::actionTriggered, this,
            [this, pBar] { m_bFollow = pBar->sliderPosition() >= pBar->maximum(); });
}

void CActivityView::AddEvent(const AlarmEvent& event)
{
    m_listEvents.append({QTime::currentTime(), event});
    if (m_listEvents.size() > MaxLinesAtOnce)
        m_listEvents.removeFirst();
}

void CActivityView::Refresh(const CGroupManager& groups)
{
    QList<Line> listLines = ReadJournal();
    for (const auto& [time, event] : std::exchange(m_listEvents, {})) {
        // The start of a door event is everyday business and keeps the normal colour.
        const bool bAlarm = event.bStart && event.enumObjectType != ovraclient::IAlarm::DoorEvent;
        listLines.append({time, Describe(event, groups), bAlarm});
    }
    if (listLines.isEmpty())
        return;
    // Stable, so that lines of the same time keep their order.
    std::stable_sort(listLines.begin(), listLines.end(),
                     [](const Line& a, const Line& b) { return a.time < b.time; });
    for (const Line& line : listLines) {
        // One `arg` call for all four, so that a "%1" within a text is not taken for a
        // placeholder. Cutting comes before escaping, which could otherwise leave half an entity.
        appendHtml(QString("<font color='%1'>%2</font> <font color='%3'>%4</font>")
                       .arg(MutedColor, line.time.toString(),
                            line.bAlarm ? AlarmColor : palette().text().color().name(),
                            line.strText.left(MaxLineLength).toHtmlEscaped()));
    }
    if (m_bFollow) {
        moveCursor(QTextCursor::End);
        ensureCursorVisible();
    }
}

QList<CActivityView::Line> CActivityView::ReadJournal()
{
    QFile file(Fundix::Journal::GetPath());
    // Asked once: other threads keep writing.
    const qint64 iSize = file.size();
    if (iSize == m_iJournalOffset || !file.open(QIODevice::ReadOnly))
        return {};
    // Skips to the last 8192 bytes when more has come: from offset 1000 in a file of 20000,
    // reading starts at 11808. If the file has shrunk, it starts at the new end.
    file.seek(std::clamp(m_iJournalOffset, iSize - MaxBytesAtOnce, iSize));
    const QByteArray text = file.readAll();
    // Not `iSize`: the reading may have taken in bytes written since.
    m_iJournalOffset = file.pos();

    QList<Line> listLines;
    for (const QByteArray& json : text.split('\n')) {
        const QJsonObject record = QJsonDocument::fromJson(json).object();
        // Drops what does not parse, such as a line cut by the skip or the empty piece after the
        // last newline.
        if (!record.isEmpty()) {
            listLines.append({QDateTime::fromString(record["time"].toString(), Qt::ISODate).time(),
                              Describe(record)});
        }
    }
    return listLines.mid(std::max(0, listLines.size() - MaxLinesAtOnce));
}

} // namespace Host
