/*
 * Turns an observer's playback notification into a record for the GUI, translating the engine's
 * code into this module's own event type. The getters for camera, direction and file read the
 * parameters kept in the record, while the error pair goes to the base class.
 */
#include "OvraPlayWindow/controller/Event/PlaybackRemoteEvent.h"

#include <QMap>

namespace OvraPlayWindow {

namespace {

PlaybackEventType TypeOf(Replora::PlaybackCode enumCode)
{
    using Code = Replora::PlaybackCode;
    using Type = PlaybackEventType;
    // Built on the first call and only read afterwards. A saved clip and a saved part of one both
    // arrive as ClipSaved; SoundEnableChanged has no entry because no engine code leads to it.
    static const QMap<Code, Type> types = {
        {Code::Opened, Type::Opened},
        {Code::Started, Type::Started},
        {Code::Opening, Type::Opening},
        {Code::FileSwitched, Type::FileSwitched},
        {Code::Stopped, Type::Stopped},
        {Code::Finished, Type::Finished},
        {Code::Failed, Type::Failed},
        {Code::Paused, Type::Paused},
        {Code::SyncPaused, Type::SyncPaused},
        {Code::Resumed, Type::Resumed},
        {Code::SpeedChanged, Type::SpeedChanged},
        {Code::SingleFrame, Type::SingleFrame},
        {Code::Normal, Type::Normal},
        {Code::Buffering, Type::Buffering},
        {Code::Buffered, Type::Buffered},
        {Code::SnapshotTaken, Type::SnapshotTaken},
        {Code::ClipStarted, Type::ClipStarted},
        {Code::ClipStopped, Type::ClipStopped},
        {Code::ClipSaved, Type::ClipSaved},
        {Code::ClipPartSaved, Type::ClipSaved},
        {Code::ClipFailed, Type::ClipFailed},
        {Code::ClipWriteFailed, Type::ClipWriteFailed},
        {Code::SoundOpened, Type::SoundOpened},
        {Code::SoundClosed, Type::SoundClosed},
        {Code::VolumeChanged, Type::VolumeChanged},
        {Code::PictureSizeChanged, Type::PictureSizeChanged},
        {Code::StreamEncrypted, Type::StreamEncrypted},
        {Code::PositionChanged, Type::PositionChanged},
        {Code::CloudKeyNeeded, Type::CloudKeyNeeded},
    };
    // A code without an entry becomes None rather than raising an error.
    return types.value(enumCode, Type::None);
}

} // namespace

// Serves the changes that the controller reports itself, with both error numbers left at 0.
CPlaybackRemoteEvent::CPlaybackRemoteEvent(PlaybackEventType enumType) : m_enumType(enumType) {}

CPlaybackRemoteEvent::CPlaybackRemoteEvent(const Replora::CPlaybackObserver::Param& param)
    : CPlayWindowEvent(param.iErrorModule, param.iErrorCode),
      m_enumType(TypeOf(param.enumCode)),
      m_param(param)
{}

} // namespace OvraPlayWindow
