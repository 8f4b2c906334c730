/*
 * Copies observer notices into events of their own. All three pass `User` as event type, so
 * `type()` cannot tell them apart.
 */
#include "Cartolane/data/Events.h"

namespace Cartolane {

namespace {

template <class State>
State KnownOrUnknown(State enumState, State enumLast)
{
    // `enumLast` must be the highest known state: one added after `HotZoneDeleted` would arrive as
    // `Unknown`.
    return enumState > State::Unknown && enumState <= enumLast ? enumState : State::Unknown;
}

} // namespace

CEmapEvent::CEmapEvent(const EmapStateParam& param)
    : QEvent(User),
      emapId(param.emapId),
      state(KnownOrUnknown(param.state, EmapState::HotZoneDeleted)),
      name(param.name),
      path(param.name),
      elementId(param.elementId)
{}

CEmapMgrEvent::CEmapMgrEvent(const EmapMgrStateParam& param)
    : QEvent(User),
      kind(KnownOrUnknown(param.state, EmapMgrState::HotZoneDeleted)),
      emapId(param.id)
{}

CElementEvent::CElementEvent(const ElementStateParam& param)
    : QEvent(User),
      nameChanged(param.state == ElementState::NameChanged),
      id(param.id),
      name(param.name)
{}

} // namespace Cartolane
