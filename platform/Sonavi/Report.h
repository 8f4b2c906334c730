#pragma once

#include "Fundix/Journal.h"
#include "ovraclient/Records.h"

namespace Sonavi {

/// Enters an engine's command in the journal, with nothing of the camera but its id and name.
inline void ReportCommand(const ovraclient::CameraStruct& struCamera, const char* pCommand,
                          QJsonObject fields = {})
{
    fields["command"] = pCommand;
    fields["camera"] = static_cast<qint64>(struCamera.nCameraID);
    fields["name"] = QString::fromStdString(struCamera.strName);
    Fundix::Journal::Write(Fundix::Journal::Kind::Engine, fields);
}

} // namespace Sonavi
