/*
 * Joins a test engine, one preview and an observer that collects its notifications, so that a test
 * can start a picture and wait for what is reported.
 */
#pragma once

#include "Livora/PreviewICamera.h"
#include "support/EngineRig.h"

namespace Test {

struct PreviewRig final : EngineRig, Livora::CPreviewObserver
{
    explicit PreviewRig(const QByteArray& json) : EngineRig(json)
    {
        preview.RegisterObserver(this);
    }
    /// The camera 1 with these keys.
    explicit PreviewRig(const QJsonObject& camera = {}) : PreviewRig(Video::SiteWithCamera(camera))
    {}

    void OnPreviewNotify(const Param& param) override { heard.Add(param); }

    bool Start()
    {
        preview.SetParam(Camera());
        return preview.StartPreview(&label, ovraclient::Stream::Default);
    }

    bool Play() { return Start() && heard.WaitFor(Livora::PreviewCode::PictureSizeKnown); }

    // Declared before the preview and so destroyed after it: a notification sent while the preview
    // goes down still finds its list.
    CNotifications<Param> heard;
    Livora::CPreviewICamera preview;
};

} // namespace Test
