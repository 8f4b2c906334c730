#pragma once

#include "Fundix/Noncopyable.h"
#include "Sonavi/Sharp.h"
#include "Sonavi/Thermometry.h"
#include "Sonavi/Types.h"
#include "ovraclient/Records.h"

#include <QJsonObject>

#include <memory>
#include <vector>

class QWidget;

namespace Sonavi {

class CRecorder;
class CScreen;
class ICameraMedia;

/// What the live and the playback engine share: the picture on its widget and all that is drawn
/// over it, snapshots, and the file writer.
///
/// Call it on the GUI thread; no call waits for a source. An operation that answers false has set
/// the thread's last error. A stop drops the shapes, the display region, the show region and the
/// panoramic view; callbacks stay registered.
class CPlayBase : private Fundix::CNoncopyable
{
public:
    virtual ~CPlayBase();

    /// Unique in the process; the callbacks get it.
    int GetPlayPort() const;
    /// False until the first picture.
    bool GetPictureSize(unsigned int& uWidth, unsigned int& uHeight) const;
    /// Shows or hides the picture; the stream runs on.
    bool Display(bool bDisplay);
    /// May be called from a paint event: the picture lies on a surface that repaints itself.
    bool RefreshPlay();
    /// Drops the pictures that wait to be shown.
    bool ClearAllBuffer();

    /// Replaces the shapes over the picture. It never waits for the draw callback.
    bool SetRegion(const std::vector<Sharp>& vcShapes, int iDisplayIndex = 0);
    /// Shows only this part, given in fractions. An empty one, such as (1, 1, 0, 0) or four times
    /// -1, is the whole picture.
    bool SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom);
    /// The callback runs for each frame on the engine's thread; null removes it. Replacing or
    /// removing one waits for a call in flight.
    bool RegisterDrawFun(DrawFun pfnDraw, void* pUser, unsigned int uOption = 0);

    /// Writes the current picture below "snapshots/" in the data folder, without a notification.
    bool Snapshot();
    std::string GetLastSnapshotPath() const { return m_strLastSnapshotPath; }
    void SetLastSnapshotPath(const std::string& strPath) { m_strLastSnapshotPath = strPath; }

    /// Draws a thermal camera's rules with their temperatures; refused for other cameras.
    bool OpenShowRegion();
    bool CloseShowRegion();
    /// The callback gets whole `ThermometryBlock`s, and is registered like the draw callback.
    bool RegisterThermometricDataFun(int iPort, ThermometricDataFun pfnData, void* pUser);
    /// The temperature at (`fX`, `fY`), in fractions of a picture shown at the given size. False
    /// unless the camera measures every pixel.
    bool GetTemperatureData(TemperatureData& struData, int iWidth, int iHeight, float fX,
                            float fY) const;
    /// `iKind` is one of `FireInfo`.
    bool SetFirePointInfo(int iKind, bool bShow);

    bool IsSupportFishEyeAndEagleFuc() const { return true; }
    /// Switches the panoramic view, which starts looking straight ahead. `iKind` is
    /// `EagleEyePanoramicView`. Refused unless the camera is a panoramic one.
    bool EagleEyeSetParam(int iKind, const EagleEyeParam* pParam);
    /// Turns and zooms the panoramic view by one step.
    bool EagleEyeRotate(const StremixTransformParam* pParam);

protected:
    CPlayBase();

    void OpenScreen(QWidget& window, const ovraclient::CameraStruct& struCamera,
                    const std::shared_ptr<ICameraMedia>& pMedia);
    /// Sets the last error unless the screen is open.
    bool CheckPlaying() const;
    /// Sets the last error, and journals the refused command, when the camera's sound cannot be
    /// opened.
    bool CheckSound() const;
    void SetPanoramic(bool bPanoramic) { m_bPanoramic = bPanoramic; }

    CScreen& Screen() const { return *m_pScreen; }
    CRecorder& Recorder() const { return *m_pRecorder; }
    /// Those of the last `OpenScreen`.
    const ovraclient::CameraStruct& Camera() const { return m_struCamera; }
    const std::shared_ptr<ICameraMedia>& Media() const { return m_pMedia; }

    /// Enters a command in the journal, with the camera's id and name.
    void Report(const char* pCommand, QJsonObject fields = {}) const;

private:
    const std::unique_ptr<CScreen> m_pScreen;
    const std::unique_ptr<CRecorder> m_pRecorder;
    ovraclient::CameraStruct m_struCamera;
    std::shared_ptr<ICameraMedia> m_pMedia;
    std::string m_strLastSnapshotPath;
    bool m_bPanoramic = false;
};

} // namespace Sonavi
