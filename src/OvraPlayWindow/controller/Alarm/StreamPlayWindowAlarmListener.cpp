#include "OvraPlayWindow/controller/Alarm/StreamPlayWindowAlarmListener.h"

#include "Strativa/ClientAlarmEventPool.h"
#include "Strativa/PublicClientController.h"
#include "ovraclient/Camera.h"

#include <algorithm>

namespace OvraPlayWindow {

namespace {

using ovraclient::Alarm::AlarmType;

/// The devices' alarm codes from `first` to `last`.
struct TypeRange
{
    int first;
    int last = first;
};

/// The types that a window finds active when it starts, in the order in which it gets them.
constexpr TypeRange ListedTypes[] = {
    {3},
    {2},
    {6},
    {0},
    {801, 803},
    {1201, 1203},
    {1101},
    {1001},
    {901},
    {904},
    {1102},
    {100002, 100003},
    {100005, 100018},
    {100020, 100024},
    {100041, 100042},
    {100025},
    {100029, 100038},
    {100201, 100202},
    {100301, 100303},
    {100401, 100407},
    {100409, 100411},
    {100001},
    {100004},
    {100101, 100102},
    {100104},
    {100103},
};

/// The types that a window shows only if they begin while it runs.
constexpr TypeRange SignalledOnlyTypes[] = {
    {18},     {1103, 1110},     {100039, 100040}, {100106, 100113}, {100501, 100509},
    {100700}, {100801, 100803}, {100901, 100902},
};

/// The types that show on the camera which is linked to their source.
constexpr TypeRange LinkedCameraTypes[] = {{ovraclient::Alarm::AlarmInput}, {802, 803}};

template <std::size_t Count>
bool Holds(const TypeRange (&ranges)[Count], AlarmType enumType)
{
    return std::any_of(ranges, ranges + Count, [enumType](const TypeRange& range) {
        return range.first <= enumType && enumType <= range.last;
    });
}

} // namespace

CStreamPlayWindowAlarmListener::CStreamPlayWindowAlarmListener()
{
    qRegisterMetaType<AlarmParam>();
    connect(Strativa::ClientController(),
            &Strativa::CPublicClientController::SignalClientAlarmEvent, this,
            &CStreamPlayWindowAlarmListener::OnClientAlarmEvent);
}

bool CStreamPlayWindowAlarmListener::IsIgnoredAlarmType(AlarmType enumType)
{
    return !Holds(ListedTypes, enumType) && !Holds(SignalledOnlyTypes, enumType);
}

bool CStreamPlayWindowAlarmListener::GetCameraActiveAlarms(const ovraclient::ICamera* pCamera,
                                                           QList<QVariant>& listAlarms) const
{
    listAlarms.clear();
    if (!ovraclient::IsUsable(pCamera))
        return false;

    const CameraKey camera = KeyOf(*pCamera);
    for (const TypeRange& range : ListedTypes) {
        for (int iType = range.first; iType <= range.last; ++iType) {
            const auto found = m_mapActive.find({camera, AlarmType(iType)});
            if (found != m_mapActive.end())
                listAlarms.append(QVariant::fromValue(AlarmParam{AlarmType(iType), *found}));
        }
    }
    return true;
}

void CStreamPlayWindowAlarmListener::OnClientAlarmEvent(QObject* pEvent)
{
    const auto* pAlarm = qobject_cast<Strativa::CClientAlarmEventPool*>(pEvent);
    if (!pAlarm || pAlarm->GetCameraID() == ovraclient::InvalidID || pAlarm->IsAlarmPulse())
        return;
    const AlarmType enumType = pAlarm->GetAlarmType();
    if (IsIgnoredAlarmType(enumType))
        return;

    CameraKey camera(pAlarm->GetChannelGUID(), pAlarm->GetPluginID());
    if (Holds(LinkedCameraTypes, enumType)) {
        const ovraclient::ICamera* pLinked =
            Strativa::ClientController()->GetICameraByID(pAlarm->GetLinkCameraID());
        if (!pLinked || pLinked->GetGUID().empty())
            return;
        camera = KeyOf(*pLinked);
    }

    if (pAlarm->IsAlarmStart())
        m_mapActive.insert({camera, enumType}, pAlarm->GetAlarmName());
    else
        m_mapActive.remove({camera, enumType});
    emit SignalUpdateAlarmState(camera.first, camera.second, enumType, pAlarm->IsAlarmStart(),
                                pAlarm->GetAlarmName());
}

CStreamPlayWindowAlarmListener::CameraKey
CStreamPlayWindowAlarmListener::KeyOf(const ovraclient::ICamera& camera)
{
    return {camera.GetGUID(), camera.GetPluginID()};
}

} // namespace OvraPlayWindow
