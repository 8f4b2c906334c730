/*
 * Turns a search notification into a record with its own event type, the camera and the search ID,
 * and hands the error pair to the base class.
 */
#include "OvraPlayWindow/controller/Event/SearchFileEvent.h"

#include <QMap>

namespace OvraPlayWindow {

namespace {

SearchEventType TypeOf(Replora::SearchCode enumCode)
{
    using Code = Replora::SearchCode;
    using Type = SearchEventType;
    static const QMap<Code, Type> types = {
        {Code::Started, Type::Started},
        {Code::Interrupted, Type::Interrupted},
        {Code::Failed, Type::Failed},
        {Code::Succeeded, Type::Succeeded},
        {Code::CloudPlayError, Type::CloudPlayError},
        {Code::CloudPlayStarted, Type::CloudPlayStarted},
        {Code::CloudPlayStopped, Type::CloudPlayStopped},
    };
    // An unlisted code becomes None, so a new searcher code needs a row above before receivers can
    // tell it apart.
    return types.value(enumCode, Type::None);
}

} // namespace

CSearchFileEvent::CSearchFileEvent() = default;

CSearchFileEvent::CSearchFileEvent(const Replora::CSearchObserver::Param& param)
    : CPlayWindowEvent(param.iErrorModule, param.iErrorCode),
      m_enumType(TypeOf(param.enumCode)),
      m_struCamera(param.struCamera),
      m_uSearchID(param.uSearchID)
{}

} // namespace OvraPlayWindow
