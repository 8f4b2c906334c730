#pragma once

#include "ovraclient/Rights.h"

#include <QObject>
#include <QPointer>
#include <QVector>

class CPTZControlWnd;
class CStreamPlayWindow;

namespace OvraPlayWindow {
class CLiveViewEvent;
}

/// Lets play windows share one PTZ panel, which it binds to the camera of the window that was
/// selected last. The panel is enabled while that window shows live video of a camera that the
/// operator may steer. It owns neither the panel nor the windows.
class CPlayWindowsPtzMgr : public QObject
{
    Q_OBJECT

public:
    explicit CPlayWindowsPtzMgr(QObject* pParent = nullptr);

    void SetPtzControlWnd(CPTZControlWnd* pPanel);
    /// The former windows keep the panel, but no longer bind it.
    void SetPlayWindows(const QVector<CStreamPlayWindow*>& vecPlayWindows);
    void ClearPlayWindows();

    /// Binds the panel to the window's camera, or without `bAttach` to none. A window that is not
    /// one of ours changes nothing.
    void RefreshPtzControl(CStreamPlayWindow* pWindow, bool bAttach,
                           ovraclient::ShowNoPrivilegeWay enumWay);

private:
    void OnUpdateActiveState();
    void OnUpdateLiveViewState(const OvraPlayWindow::CLiveViewEvent& eventLiveView);

    QPointer<CStreamPlayWindow> m_pActivePlayWindow;
    QPointer<CPTZControlWnd> m_pPtzControlWnd;
    QVector<QPointer<CStreamPlayWindow>> m_vecPlayWindows;
};
