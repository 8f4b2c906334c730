#include "Strativa/PublicClientController.h"

#include "Fundix/Journal.h"
#include "Tesselkit/Text.h"

using ovraclient::CameraStruct;
using ovraclient::LogType;
using Tesselkit::ConvertToUnicode;

namespace Strativa {

namespace {

void WriteLog(LogType enumType, const char* pSubject, QJsonObject fields)
{
    fields.insert("type", enumType);
    fields.insert("subject", pSubject);
    Fundix::Journal::Write(Fundix::Journal::Kind::Log, std::move(fields));
}

void WriteMapLog(LogType enumType, const char* pSubject, const std::string& strGroup,
                 const std::string& strName)
{
    WriteLog(enumType, pSubject,
             {{"group", ConvertToUnicode(strGroup)}, {"name", ConvertToUnicode(strName)}});
}

/// Takes only id and name from the camera's record, which also holds its login and stream key.
void WriteCameraLog(LogType enumType, const char* pSubject, const CameraStruct& struCamera,
                    QJsonObject fields = {})
{
    fields.insert("camera", static_cast<int>(struCamera.nCameraID));
    fields.insert("name", ConvertToUnicode(struCamera.strName));
    WriteLog(enumType, pSubject, std::move(fields));
}

} // namespace

void CPublicClientController::WriteEmapManageLog(LogType enumType, const std::string& strGroup,
                                                 const std::string& strName)
{
    WriteMapLog(enumType, "map", strGroup, strName);
}

void CPublicClientController::WriteEncodeCameraHotSpotManageLog(LogType enumType,
                                                                const std::string& strGroup,
                                                                const std::string& strName)
{
    WriteMapLog(enumType, "camera", strGroup, strName);
}

void CPublicClientController::WriteAlarmInputHotSpotManageLog(LogType enumType,
                                                              const std::string& strGroup,
                                                              const std::string& strName)
{
    WriteMapLog(enumType, "input", strGroup, strName);
}

void CPublicClientController::WriteRegionHotSpotManageLog(LogType enumType,
                                                          const std::string& strGroup,
                                                          const std::string& strName)
{
    WriteMapLog(enumType, "region", strGroup, strName);
}

void CPublicClientController::WriteDoorHotSpotManageLog(LogType enumType,
                                                        const std::string& strGroup,
                                                        const std::string& strName)
{
    WriteMapLog(enumType, "door", strGroup, strName);
}

void CPublicClientController::WriteHotZoneManageLog(LogType enumType, const std::string& strGroup,
                                                    const std::string& strName)
{
    WriteMapLog(enumType, "hot-zone", strGroup, strName);
}

void CPublicClientController::WriteLiveViewLog(LogType enumType, const CameraStruct& struCamera)
{
    WriteCameraLog(enumType, "live-view", struCamera);
}

void CPublicClientController::WritePlaybackLog(LogType enumType, const CameraStruct& struCamera)
{
    WriteCameraLog(enumType, "playback", struCamera);
}

void CPublicClientController::WriteGroupCycleLog(LogType enumType, const std::string& strGroup,
                                                 ID idGroup)
{
    WriteLog(enumType, "cycle",
             {{"group", ConvertToUnicode(strGroup)}, {"groupId", static_cast<int>(idGroup)}});
}

void CPublicClientController::WriteSnapshotLog(LogType enumType, const CameraStruct& struCamera,
                                               const std::string& strPath)
{
    WriteCameraLog(enumType, "snapshot", struCamera, {{"path", ConvertToUnicode(strPath)}});
}

void CPublicClientController::WriteVideoLog(LogType enumType, std::time_t tLogTime,
                                            const CameraStruct& struCamera,
                                            const std::string& strPath,
                                            const std::string& strPicturePath, std::time_t tBegin,
                                            std::time_t tEnd)
{
    WriteCameraLog(enumType, "video", struCamera,
                   {{"at", qint64{tLogTime}},
                    {"path", ConvertToUnicode(strPath)},
                    {"picture", ConvertToUnicode(strPicturePath)},
                    {"begin", qint64{tBegin}},
                    {"end", qint64{tEnd}}});
}

} // namespace Strativa
