#pragma once

#include <QPointer>
#include <QWidget>

#include <vector>

namespace ovraclient {
class ICamera;
}

namespace Livora {

class CPreviewICamera;

/// Shows a queue of cameras in turn, as many at a time as it has windows. It keeps no clock: its
/// user calls `NextCycle`, also for the first cameras. The previews must outlive the cycling.
class CPreviewStreamCycle
{
public:
    /// One stream type and one preview for each window. Null and repeated cameras are left out.
    /// Refused while cycling, without a camera, and for 0 seconds.
    bool SetParams(const std::vector<QWidget*>& vcWindows, const std::vector<int>& vcStreamTypes,
                   const std::vector<CPreviewICamera*>& vcPreviews,
                   const std::vector<ovraclient::ICamera*>& vcCameras, unsigned int uSeconds);
    bool StartCycle();
    /// Stops the previews and takes their cameras from them.
    void StopCycle();
    /// Stops, and forgets the parameters.
    void Clear();
    bool IsCycle() const { return m_bCycle; }

    bool NextCycle();
    bool PrevCycle();
    /// Shows any camera in one of the windows until the next change.
    bool TemporaryPreview(ovraclient::ICamera* pCamera, QWidget* pWindow, int iStreamType);

    unsigned int GetCycleTime() const { return m_uSeconds; }
    void SetCycleTime(unsigned int uSeconds) { m_uSeconds = uSeconds; }
    /// By window; running previews change over.
    void SetStreamTypes(const std::vector<int>& vcStreamTypes);

    void GetICameraQue(std::vector<ovraclient::ICamera*>& vcCameras) const;
    bool IsInICameraQue(const ovraclient::ICamera* pCamera) const;
    /// Before the camera at `uPosition`, or at the end. Refused for one that is queued already.
    bool InsertCamera(ovraclient::ICamera* pCamera, unsigned int uPosition);
    /// A window that shows the camera stays empty until the next change.
    bool RemoveCamera(const ovraclient::ICamera* pCamera);

private:
    struct View
    {
        QPointer<QWidget> pWindow;
        int iStreamType;
        CPreviewICamera* pPreview;
    };

    bool IsReady() const;
    bool ShowFrom(int iFirst);
    static bool Show(const View& view, ovraclient::ICamera* pCamera);

    std::vector<View> m_vcViews;
    std::vector<ovraclient::ICamera*> m_vcCameras;
    /// The places in the queue of the first camera on show and of the first one to come.
    int m_iShown = 0;
    int m_iNext = 0;
    unsigned int m_uSeconds = 0;
    bool m_bCycle = false;
};

} // namespace Livora
