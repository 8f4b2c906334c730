#pragma once

#include "Cartolane/ui/preview/EmapLiveViewPlugin.h"
#include "OvraPlayWindow/ui/Menu/LiveViewMenuMgr.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuParam.h"
#include "Tesselkit/BaseDialog.h"

#include <QVector>

#include <memory>

class CLiveViewPlaybackPlugin;
class CPlayWindowsPtzMgr;
class CPTZControlWnd;
class CStreamPlayWindow;

namespace Cartolane {

/// What the map's video dialogs have in common: play windows that can be neither closed, framed nor
/// dragged, and a hidden PTZ panel that carries out what the operator asks for on the video.
class CBasePreviewDlg : public Tesselkit::CBaseDialog
{
    Q_OBJECT

public:
    ~CBasePreviewDlg() override;

protected:
    struct MenuActions
    {
        QList<LiveViewAction> listLiveView;
        QList<OvraPlayWindow::PlaybackActionType> listPlayback;
    };
    enum class SizeLook { Maximise, Restore };

    explicit CBasePreviewDlg(QWidget* pParent);

    /// To be called once. `pPlaybackPlugin` may be null.
    void CreatePlayWindows(int iCount, const MenuActions& actions,
                           std::unique_ptr<CLiveViewPlaybackPlugin> pPlaybackPlugin,
                           QWidget* pParent);
    CStreamPlayWindow* GetPlayWindow(int iIndex) const { return m_arrPlayWindow.at(iIndex); }
    /// Ends all that the window does: a move of its camera, a record search, playback, live view.
    void StopPlayWindow(CStreamPlayWindow* pWindow);

    QToolButton* AddTitleButton(const char* pName);
    static void SetSizeLook(QToolButton* pButton, SizeLook enumLook);

private:
    /// The client is about to delete the camera, which this dialog may or may not show.
    virtual void OnCameraRemoved(ID idCamera) = 0;

    const std::unique_ptr<CEmapLiveViewPlugin> m_pLiveViewPlugin;
    std::unique_ptr<CLiveViewPlaybackPlugin> m_pPlaybackPlugin;
    QVector<CStreamPlayWindow*> m_arrPlayWindow;
    CPTZControlWnd* m_pPtzControlWnd;
    CPlayWindowsPtzMgr* m_pPlayWindowsPtzMgr;
};

} // namespace Cartolane
