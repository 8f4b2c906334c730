#include "OvraPlayWindow/controller/LiveView/LiveViewController.h"

#include "OvraPlayWindow/controller/Common/CameraFacts.h"
#include "OvraPlayWindow/controller/LiveView/PreviewCycleWrapper.h"
#include "Strativa/PublicClientController.h"

using namespace ovraclient;

bool CLiveViewController::StartCycle(const std::vector<ID>& vcCameraIDs, int iStreamType,
                                     uint uSeconds)
{
    if (!m_pPlugin)
        return false;
    StopPreview();

    std::vector<ICamera*> vcCameras;
    for (ID idCamera : vcCameraIDs) {
        if (ICamera* pCamera = FindViewableCamera(idCamera))
            vcCameras.push_back(pCamera);
    }
    if (!m_pCycle->SetParams({m_pPlayWidget}, {iStreamType}, {GetPreview()}, vcCameras, uSeconds)
        || !m_pCycle->StartCycle()) {
        m_pCycle->Clear();
        return false;
    }
    AnnounceCycle(CycleState::Cycling, LogType::CycleStarted, GetCycleGroupCamera());
    return true;
}

void CLiveViewController::StopCycle()
{
    if (!IsCycle())
        return;
    const ICamera* pGroupCamera = GetCycleGroupCamera();
    m_pCycle->StopCycle();
    m_pCycle->Clear();
    AnnounceCycle(CycleState::Stopped, LogType::CycleStopped, pGroupCamera);
}

bool CLiveViewController::PauseCycle()
{
    const bool bPause = !IsCyclePaused();
    if (!m_pCycle->Pause(bPause))
        return false;
    AnnounceCycle(bPause ? CycleState::Paused : CycleState::Cycling,
                  bPause ? LogType::CyclePaused : LogType::CycleResumed, GetCycleGroupCamera());
    return true;
}

bool CLiveViewController::InsertCycleCamera(ID idCamera, uint uPosition)
{
    return IsCycle() && m_pCycle->InsertCamera(FindViewableCamera(idCamera), uPosition);
}

bool CLiveViewController::TemporaryPreview(ID idCamera, int iStreamType)
{
    return IsCycle()
           && m_pCycle->TemporaryPreview(FindViewableCamera(idCamera), m_pPlayWidget, iStreamType);
}

void CLiveViewController::SetStreamType(int iStreamType)
{
    if (IsCycle())
        m_pCycle->SetStreamTypes({iStreamType});
    else
        m_pPreview->SetStreamType(iStreamType);
}

bool CLiveViewController::IsCycle() const
{
    return m_pCycle->IsCycle();
}

bool CLiveViewController::IsCyclePaused() const
{
    return m_pCycle->IsPause();
}

bool CLiveViewController::IsInCycle(ID idCamera) const
{
    return m_pCycle->IsInICameraQue(FindCamera(idCamera));
}

std::vector<ICamera*> CLiveViewController::GetCycleCameras() const
{
    std::vector<ICamera*> vcCameras;
    m_pCycle->GetICameraQue(vcCameras);
    return vcCameras;
}

ICamera* CLiveViewController::FindViewableCamera(ID idCamera) const
{
    ICamera* pCamera = FindCamera(idCamera);
    return OvraPlayWindow::CheckCameraRight(Right::LiveView, pCamera, m_pParent) ? pCamera
                                                                                 : nullptr;
}

ICamera* CLiveViewController::GetCycleGroupCamera() const
{
    for (ICamera* pCamera : GetCycleCameras()) {
        if (pCamera->GetGroupID() != InvalidID)
            return pCamera;
    }
    return nullptr;
}

void CLiveViewController::AnnounceCycle(CycleState enumState, LogType enumLog,
                                        const ICamera* pGroupCamera)
{
    emit SignalUpdateCycleState(enumState);
    if (pGroupCamera) {
        Strativa::ClientController()->WriteGroupCycleLog(enumLog, pGroupCamera->GetGroupName(),
                                                         pGroupCamera->GetGroupID());
    }
}
