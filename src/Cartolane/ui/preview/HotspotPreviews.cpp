#include "Cartolane/ui/preview/HotspotPreviews.h"

#include "Cartolane/ui/canvas/HotspotNode.h"
#include "Cartolane/ui/preview/AlarmHostPreview.h"
#include "Cartolane/ui/preview/DoorProperty.h"
#include "Cartolane/ui/preview/EMapPreviewMgr.h"

namespace Cartolane {

namespace {

/// A hotspot near the screen's edge would leave the dialog's lower part out of reach.
void ShowAt(QWidget* pDialog, QPoint ptPos)
{
    pDialog->move(PreviewMgr()->FitOnScreen(ptPos, pDialog->size()));
    pDialog->show();
    pDialog->raise();
}

void OpenRegion(CAlarmHostPreview* pDialog, const std::vector<ID>& vcCameraIDs, QPoint ptPos)
{
    ShowAt(pDialog, ptPos);
    pDialog->SetCameraIds(vcCameraIDs);
    pDialog->SetNormalSize();
    pDialog->move(PreviewMgr()->FitOnScreen(ptPos, pDialog->size()));
    pDialog->StartAllPreview();
}

void OpenDoor(const std::string& strDoorGUID, ID idCamera, QPoint ptPos)
{
    CDoorProperty* pDialog = PreviewMgr()->GetDoorProperty();
    if (!pDialog)
        return;
    ShowAt(pDialog, ptPos);
    pDialog->SetDoorId(strDoorGUID);
    pDialog->SetPreviewCamera(idCamera);
}

} // namespace

void ConnectPreviews(CHotspotNode* pNode, QWidget* pView)
{
    CEMapPreviewMgr* pMgr = PreviewMgr();
    QObject::connect(pNode, &CHotspotNode::SignalOpenPreview, pMgr, &CEMapPreviewMgr::OpenPreview);
    QObject::connect(pNode, &CHotspotNode::SignalOpenPlayback, pMgr,
                     &CEMapPreviewMgr::OpenPlayback);
    QObject::connect(pNode, &CHotspotNode::SignalOpenDoor, pMgr, &OpenDoor);
    QObject::connect(pNode, &CHotspotNode::SignalOpenRegionPreview, pView,
                     [pView, pDialog = QPointer<CAlarmHostPreview>()](
                         const std::vector<ID>& vcCameraIDs, QPoint ptPos) mutable {
                         if (!pDialog)
                             pDialog = new CAlarmHostPreview(pView);
                         OpenRegion(pDialog, vcCameraIDs, ptPos);
                     });
}

} // namespace Cartolane
