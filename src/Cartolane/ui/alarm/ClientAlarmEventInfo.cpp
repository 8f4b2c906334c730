#include "Cartolane/ui/alarm/ClientAlarmEventInfo.h"

#include "Cartolane/ui/alarm/AlarmTypes.h"
#include "Strativa/ClientAlarmEventPool.h"
#include "Strativa/PublicClientController.h"
#include "ovraclient/Camera.h"

#include <QDateTime>

using namespace ovraclient;
using Strativa::CClientAlarmEventPool;
using Strativa::ClientController;

namespace Cartolane {

namespace {

constexpr QChar NameSeparator = QLatin1Char('_');
/// 9999-12-30: later times do not fit `AlarmTimeFormat`.
constexpr qint64 LatestAlarmTime = 253402128000;

template <class Linkage, class Element>
bool HasMapLinkage(const Element* pElement, int nEventType)
{
    Linkage struLinkage;
    return IsUsable(pElement) && pElement->GetLinkage(struLinkage, nEventType)
           && struLinkage.bMapLinkage;
}

bool HasMapLinkage(const CClientAlarmEventPool& event, int nEventType)
{
    const auto* pClient = ClientController();
    if (const ID id = event.GetCameraID(); id != InvalidID)
        return HasMapLinkage<AlarmInputLinkageInfo>(pClient->GetICameraByID(id), nEventType);
    if (const ID id = event.GetRegionID(); id != InvalidID)
        return HasMapLinkage<RegionLinkageInfo>(pClient->GetIRegionInputByID(id), nEventType);
    if (const ID id = event.GetDoorID(); id != InvalidID)
        return HasMapLinkage<AlarmInputLinkageInfo>(pClient->GetIDoorByID(id), nEventType);
    return HasMapLinkage<AlarmInputLinkageInfo>(
        pClient->GetIAlarmInputByID(event.GetAlarmInputID()), nEventType);
}

std::optional<int> LinkedEventType(const CClientAlarmEventPool& event)
{
    if (event.GetCameraID() == InvalidID && event.GetAlarmInputID() == InvalidID
        && event.GetRegionID() == InvalidID && event.GetDoorID() == InvalidID)
        return std::nullopt;

    int nEventType = ClientController()->AlarmTypeToEventType(event.GetAlarmType());
    if (nEventType == EventType::Dropped)
        return std::nullopt;
    if (nEventType == EventType::None)
        return nEventType;
    if (event.GetCameraID() != InvalidID)
        nEventType = EventTypeOfCIDCode(event.GetCIDCode(), nEventType);
    return HasMapLinkage(event, nEventType) ? std::optional(nEventType) : std::nullopt;
}

/// A device whose clock is broken still gets its alarm shown, with our time.
QDateTime TimeOf(const CClientAlarmEventPool& event)
{
    const qint64 tTime = event.IsAlarmPulse() ? event.GetAlarmPulseTime() : event.GetAlarmTime();
    if (tTime < 0 || tTime > LatestAlarmTime)
        return QDateTime::currentDateTime();
    return QDateTime::fromSecsSinceEpoch(tTime);
}

} // namespace

std::optional<ClientAlarmEventInfo> ClientAlarmEventInfo::Read(const CClientAlarmEventPool& event)
{
    const std::optional<int> eventType = LinkedEventType(event);
    if (!eventType)
        return std::nullopt;

    const QDateTime time = TimeOf(event);
    ClientAlarmEventInfo info;
    info.nCameraID = static_cast<int>(event.GetCameraID());
    info.nEventType = *eventType;
    info.nAlarmType = event.GetAlarmType();
    info.strAlarmTime = time.toString(AlarmTimeFormat);
    info.strAlarmName = event.GetAlarmName();
    info.strAlarmText = time.toString("hh:mm:ss") + NameSeparator + info.strAlarmName;
    if (event.IsAlarmPulse()) {
        info.nPulse = 1;
        info.strPictureUrl =
            IsPictureAlarmType(info.nAlarmType) ? event.GetIntelUrlAlarmUrl() : PictureUrlSeparator;
        info.struIntelAlarmInfo = event.GetIntelAlarmData();
    }
    return info;
}

QString AlarmNameOfText(const QString& strAlarmText)
{
    return strAlarmText.mid(strAlarmText.indexOf(NameSeparator) + 1);
}

} // namespace Cartolane
