#pragma once

#include "OvraPlayWindow/controller/Event/PlayWindowEvent.h"
#include "Replora/DownloadParam.h"

namespace OvraPlayWindow {

/// What the records of both kinds of download share.
template <class Record, class Param>
class CDownloadEvent : public CPlayWindowEvent<Record>
{
public:
    explicit CDownloadEvent(const Param& param = {})
        : CPlayWindowEvent<Record>(param.iErrorModule, param.iErrorCode), m_param(param)
    {
        using Code = Replora::DownloadCode;
        if (param.enumCode < Code::Started || param.enumCode > Code::Failed)
            m_param.enumCode = Code::None;
    }

    Replora::DownloadCode GetEventType() const { return m_param.enumCode; }
    ovraclient::CameraStruct GetCameraStruct() const { return m_param.struCamera; }
    /// The file, its times and the progress.
    const Param& GetDetails() const { return m_param; }

private:
    Param m_param;
};

/// One notification of a download of records.
class CPlaybackDownloadEvent
    : public CDownloadEvent<CPlaybackDownloadEvent, Replora::PlaybackDownloadParam>
{
public:
    using CDownloadEvent::CDownloadEvent;
};

/// One notification of a download of an event's files.
class CEventDownloadEvent : public CDownloadEvent<CEventDownloadEvent, Replora::EventDownloadParam>
{
public:
    using CDownloadEvent::CDownloadEvent;
};

} // namespace OvraPlayWindow

Q_DECLARE_METATYPE(OvraPlayWindow::CPlaybackDownloadEvent)
Q_DECLARE_METATYPE(OvraPlayWindow::CEventDownloadEvent)
