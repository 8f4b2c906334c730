#pragma once

#include "ovraclient/Records.h"

#include <QString>

#include <optional>

namespace Strativa {
class CClientAlarmEventPool;
}

namespace Cartolane {

/// What the map takes from one of the client's alarm events.
struct ClientAlarmEventInfo
{
    /// Nothing unless the event names an element of the site that is to be shown on the map for
    /// events of this type.
    static std::optional<ClientAlarmEventInfo> Read(const Strativa::CClientAlarmEventPool& event);

    int nPulse = 0;
    std::string strPictureUrl;
    int nCameraID = -1;
    int nEventType = 0;
    int nAlarmType = 0;
    QString strAlarmTime;
    QString strAlarmName;
    ovraclient::IntelAlarmInfoStruct struIntelAlarmInfo;
    QString strAlarmText;
};

/// The alarm's name in a `ClientAlarmEventInfo::strAlarmText`.
QString AlarmNameOfText(const QString& strAlarmText);

} // namespace Cartolane
