#include "OvraPlayWindow/controller/Search/SearchLabelFileController.h"

#include "OvraPlayWindow/controller/Common/CameraFacts.h"
#include "Strativa/InformationMgr.h"
#include "Tesselkit/Utility.h"
#include "ovraclient/Camera.h"

namespace OvraPlayWindow {

CSearchLabelFileController::CSearchLabelFileController(QObject* pParent)
    : CAbstractSearchFileController(std::make_unique<Replora::CSearchLabelFile>(), pParent)
{}

CSearchLabelFileController::~CSearchLabelFileController()
{
    StopObserving();
    Clear();
}

bool CSearchLabelFileController::SearchLabelFiles(
    ovraclient::ICamera* pCamera, const std::vector<Replora::CPlaybackFile*>& vcRecords,
    const std::string& strText)
{
    if (!pCamera || vcRecords.empty())
        return false;
    Clear();
    return FollowSearch(*pCamera, Searcher().SearchLabelFiles(pCamera, vcRecords, strText));
}

uint CSearchLabelFileController::InsertLabelFile(time_t tTime, int iStreamHandle,
                                                 const std::string& strName)
{
    const ovraclient::ICamera* pCamera = GetCamera();
    if (!pCamera)
        return InvalidIndex;

    const uint uIndex = Searcher().InsertLabelFile(tTime, iStreamHandle, strName);
    if (uIndex == InvalidIndex) {
        ShowLastError(*pCamera, tr("insert label failed!"));
        return InvalidIndex;
    }
    Strativa::InformationMgr()->ShowInformationAtScreenRightBottom(
        GetCameraName(pCamera) + ' ' + tr("insert label successful."),
        Tesselkit::GetParentWindow(this));
    emit SignalInsertLabelFile(uIndex);
    return uIndex;
}

bool CSearchLabelFileController::DeleteLabelFile(uint uIndex)
{
    if (!GetCamera() || !Searcher().DeleteLabelFiles(uIndex))
        return false;
    emit SignalDeleteLabelFile(uIndex);
    return true;
}

bool CSearchLabelFileController::ModifyLabelName(uint uIndex, const std::string& strName)
{
    if (!GetCamera() || !Searcher().ModifyLabelFile(uIndex, strName))
        return false;
    emit SignalModifyLabelName(uIndex, strName);
    return true;
}

QString CSearchLabelFileController::GetSearchFailedText() const
{
    return tr("Failed to search label file.");
}

Replora::CSearchLabelFile& CSearchLabelFileController::Searcher() const
{
    return static_cast<Replora::CSearchLabelFile&>(SearchFile());
}

} // namespace OvraPlayWindow
