#pragma once

#include "OvraPlayWindow/controller/Event/PlayWindowEvent.h"
#include "Replora/SearchObserver.h"

namespace OvraPlayWindow {

/// Not the searcher's codes: the numbers differ.
enum class SearchEventType : int {
    None = 0,
    Started = 1,
    Interrupted = 2,
    Failed = 3,
    Succeeded = 4,
    CloudPlayError = 5,
    CloudPlayStarted = 6,
    CloudPlayStopped = 7,
};

/// One notification of a search for records or tags.
class CSearchFileEvent : public CPlayWindowEvent<CSearchFileEvent>
{
public:
    CSearchFileEvent();
    explicit CSearchFileEvent(const Replora::CSearchObserver::Param& param);

    SearchEventType GetEventType() const { return m_enumType; }
    ovraclient::CameraStruct GetCameraStruct() const { return m_struCamera; }
    /// Tells the late notification of a superseded search from those of the running one.
    unsigned int GetSearchID() const { return m_uSearchID; }

private:
    SearchEventType m_enumType = SearchEventType::None;
    ovraclient::CameraStruct m_struCamera;
    unsigned int m_uSearchID = 0;
};

} // namespace OvraPlayWindow

Q_DECLARE_METATYPE(OvraPlayWindow::CSearchFileEvent)
