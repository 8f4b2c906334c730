#pragma once

#include "Replora/PlaybackCamera.h"
#include "Replora/SearchFileCamera.h"
#include "support/EngineRig.h"

namespace Test {

/// When the recordings of the tests begin.
constexpr std::time_t T0 = 1'700'000'000;

struct PlaybackRig final : EngineRig, Replora::CPlaybackObserver, Replora::CSearchObserver
{
    /// The camera 1 with these keys.
    explicit PlaybackRig(const QJsonObject& camera = {}) : EngineRig(Video::SiteWithCamera(camera))
    {
        playback.RegisterObserver(this);
        search.RegisterObserver(this);
    }

    void OnPlaybackNotify(const CPlaybackObserver::Param& param) override { heard.Add(param); }
    void OnSearchNotify(const CSearchObserver::Param& param) override { searched.Add(param); }

    /// Fills `vcFiles`.
    bool Find(std::time_t tBegin, std::time_t tEnd)
    {
        searched.Clear();
        return search.SearchRecordFiles({Camera(), tBegin, tEnd})
               && searched.WaitFor(Replora::SearchCode::Succeeded) && search.GetFiles(vcFiles);
    }

    bool Start(std::time_t tStart = Replora::PlaybackParam::Beginning, bool bReverse = false)
    {
        Replora::PlaybackParam param;
        param.tStartTime = tStart;
        return playback.SetParams(&label, Camera(), vcFiles)
               && (bReverse ? playback.StartReversePlayback(param)
                            : playback.StartSequencePlayback(param));
    }

    CNotifications<CPlaybackObserver::Param> heard;
    CNotifications<CSearchObserver::Param> searched;
    Replora::CSearchFileCamera search;
    std::vector<Replora::CPlaybackFile*> vcFiles;
    Replora::CPlaybackCamera playback;
};

} // namespace Test
