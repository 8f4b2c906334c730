#pragma once

#include "Strativa/ClientAlarmEventPool.h"
#include "host/site/AlarmTypes.h"
#include "host/site/Element.h"

#include <QObject>

#include <map>
#include <optional>
#include <tuple>

namespace Host {

using AlarmEvent = Strativa::ClientAlarmEventStruct;

enum class AlarmPhase { Begin, End, Pulse };

/// Builds the site's alarm events and hands them to the client. Any thread may use it.
class CAlarms : public QObject
{
    Q_OBJECT

public:
    /// The event as the element's device would report it now, stamped by that device's clock. The
    /// device is named by its GUID, or by its id when `bByID` is set or it has none. An end that is
    /// given a name repeats the time of the begin of its type that bears it; without one it
    /// repeats the time and name of the oldest begin of its type, since that is how listeners
    /// pair them.
    AlarmEvent MakeEvent(const CElement& element, const AlarmTypeInfo& type, AlarmPhase enumPhase,
                         bool bByID = false, const std::optional<QString>& name = {}) const;
    /// `iCode` is one of `DoorEvent` or another of the device's door codes.
    AlarmEvent MakeDoorEvent(const CElement& door, int iCode) const;

    /// Has the controller emit the event: at once in the GUI thread, queued from any other.
    void Send(const AlarmEvent& event);
    /// The same, but always queued, as a device's answer is.
    void Post(const AlarmEvent& event);
    /// Ends every alarm that has begun and not ended. An end stands for the begin of its type that
    /// bears its name.
    void EndAll();

signals:
    void SignalEventSent(const Host::AlarmEvent& event);

private:
    /// The alarm type and the four element ids.
    using Key = std::tuple<int, ID, ID, ID, ID>;

    using Active = std::multimap<Key, AlarmEvent>;

    static Key KeyOf(const AlarmEvent& event);
    /// The oldest begin of the event's type, of those that bear `name` when it is given; or the
    /// end of `mapActive`.
    static Active::const_iterator FindBegin(const Active& mapActive, const AlarmEvent& event,
                                            const std::optional<QString>& name);
    void Track(const AlarmEvent& event);
    void Emit(const AlarmEvent& event);

    CGuarded<Active> m_active;
};

} // namespace Host
