#pragma once

#include "OvraPlayWindow/controller/Event/LiveViewEvent.h"
#include "OvraPlayWindow/controller/EventArea/EventAreaController.h"

#include <QFrame>

class CLiveViewController;
class CLiveViewControllerPlugin;
class CLiveViewEventTip;
class QLabel;

namespace ovraclient {
class ICamera;
}

/// A light play window: one camera's live video without bars or menu, and the editor of detection
/// areas on top of it. Mouse positions are taken as pixels of the editor's reference frame, so a
/// window that edits areas is shown at that size: 352 x 288, or 352 x 240.
class CEventPlayWindow : public QFrame
{
    Q_OBJECT

public:
    /// The look-up stays the owner's, and is not used during the destruction.
    explicit CEventPlayWindow(CLiveViewControllerPlugin* pPlugin, QWidget* pParent = nullptr);
    ~CEventPlayWindow() override;

    bool StartPreview(ID idCamera, int iStreamType);
    /// Also removes the draw callback.
    void StopPreview();
    bool IsPreview() const;
    /// The preview runs and its stream is not lost.
    bool IsPlaying() const;
    void SetStreamType(int iStreamType);
    void SetVideoUpdatesEnabled(bool bEnabled);
    /// An empty text changes nothing.
    void ShowEventText(const QString& strText);

    void OnLiveViewStarted();
    void OnReconnected() { OnLiveViewStarted(); }
    /// The camera may be null.
    void OnLiveViewStopped(ovraclient::ICamera* pCamera);

    /// Has the areas drawn on each frame, beside their shapes. Both answer false without a preview.
    bool RegisterAreaDrawCallback();
    bool UnregisterAreaDrawCallback();
    /// Sets the reference frame, which clears the motion grid.
    void SetVideoStandard(bool bPal);

    // See `CEventAreaController`.
    CEventAreaController* GetAreaController() const { return m_pAreas; }
    void SetAreaType(EventAreaType enumType) { m_pAreas->SetAreaType(enumType); }
    void SetCurrentArea(int iIndex) { m_pAreas->SetCurrentArea(iIndex); }
    void SetEditMode(AreaEditMode enumMode) { m_pAreas->SetEditMode(enumMode); }
    void SetTraverseArrowMode(TraverseArrowMode mode) { m_pAreas->SetTraverseArrowMode(mode); }
    void SetMotionGrid(const QVector<char>& vcStates) { m_pAreas->SetMotionGrid(vcStates); }
    void GetMotionGrid(QVector<char>& vcStates) const { m_pAreas->GetMotionGrid(vcStates); }
    void SetCoverArea(const QRect& rcCover) { m_pAreas->SetCoverArea(rcCover); }
    QRect GetCoverArea() const { return m_pAreas->GetCoverArea(); }
    void ClearCoverArea() { m_pAreas->ClearCoverArea(); }
    void SelectAllArea(bool bAll) { m_pAreas->SelectAllArea(bAll); }
    void ClearMotionExpertAreas() { m_pAreas->ClearMotionExpertAreas(); }
    void DeleteMotionExpertArea(int iSlot) { m_pAreas->DeleteMotionExpertArea(iSlot); }
    void RefreshMotionExpertAreas() { m_pAreas->RefreshMotionExpertAreas(); }
    void SetEnterRegions(const QVector<EnterRegionStruct>& vc) { m_pAreas->SetEnterRegions(vc); }
    void GetEnterRegions(QVector<EnterRegionStruct>& vc) { m_pAreas->GetEnterRegions(vc); }
    void SetTraverseLines(const QVector<TraverseLineStruct>& vc) { m_pAreas->SetTraverseLines(vc); }
    void GetTraverseLines(QVector<TraverseLineStruct>& vc) const { m_pAreas->GetTraverseLines(vc); }
    void SetTraverseDirection(TraverseDirection way) { m_pAreas->SetTraverseDirection(way); }
    void ClearCurrentArea() { m_pAreas->ClearCurrentArea(); }
    void ClearAllAreas() { m_pAreas->ClearAllAreas(); }
    void DrawArea(HDC hDC) const { m_pAreas->Draw(hDC); }

signals:
    /// The operator has selected this enter region or traverse line.
    void SignalSelectID(int iID);

public slots:
    void OnUpdateLiveViewState(const OvraPlayWindow::CLiveViewEvent& eventLiveView);

protected:
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    static void DrawAreaCallback(long lPort, HDC hDC, void* pUser);
    void ShowStreamFailedTip(const ovraclient::ICamera* pCamera, int iErrorModule, int iErrorCode);

    QLabel* const m_pLiveViewWindow;
    CLiveViewEventTip* const m_pLiveViewEventTip;
    CLiveViewController* const m_pLiveViewController;
    CEventAreaController* const m_pAreas;
};
