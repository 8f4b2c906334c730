#pragma once

#include "OvraPlayWindow/ui/Draw/AbstractDrawDelegate.h"

#include <QFrame>
#include <QPointer>

namespace OvraPlayWindow {

/// A video pane: it ties a playback controller to a context menu and to the delegates that draw
/// over the picture, one at a time. It owns none of them.
class CBasePlayDisplayWnd : public QFrame
{
    Q_OBJECT

public:
    explicit CBasePlayDisplayWnd(QWidget* pParent = nullptr);

    /// A `CBasePlayWndMenu`.
    virtual void SetMenu(QObject* pMenu) { m_pMenu = pMenu; }
    /// A `CAbstractPlaybackController`.
    virtual void SetController(QObject* pController) { m_pController = pController; }
    QObject* GetController() const { return m_pController; }

    bool AddDrawDelegate(CAbstractDrawDelegate* pDelegate);
    CAbstractDrawDelegate* GetDrawDelegate(DrawType enumType) const;
    bool IsDrawOpened(DrawType enumType) const;
    /// Closes all others. False without a controller or such a delegate.
    bool OpenDraw(DrawType enumType);
    void CloseDraw(DrawType enumType);

    void SetPlaybackDisplayWndSize(int iWidth, int iHeight);
    /// The pane's own size unless another was set.
    void GetPlaybackDisplayWndSize(int& iWidth, int& iHeight) const;

public slots:
    void OnCloseAllDraw();
    void OnResetEagleState(bool bState) { emit SignalPlaybackEagleStateChanged(bState); }
    /// Runs the menu modally; the pane may be gone when this returns.
    void OnPopupMenu();

signals:
    void SignalPlaybackDisplayWndSizeChanged();
    void SignalPlaybackEagleStateChanged(bool bState);

protected:
    /// Null when there is none, or one of another class.
    template <typename Controller>
    Controller* ControllerAs() const
    {
        return qobject_cast<Controller*>(GetController());
    }

    void resizeEvent(QResizeEvent* pEvent) override;
    void OnResetDigitalZoomState();

private:
    void OnSetDisplayRegion(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);
    void OnDigitalZoomChanged(bool bOpened);
    void Detach(CAbstractDrawDelegate* pDelegate);

    QPointer<QObject> m_pMenu;
    QPointer<QObject> m_pController;
    QVector<QPointer<CAbstractDrawDelegate>> m_vcDelegates;
    QSize m_sizeDisplay{0, 0};
};

} // namespace OvraPlayWindow
