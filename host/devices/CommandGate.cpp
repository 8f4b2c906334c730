/*
 * Holds one mutex around each request and checks it against the list of refusals before it runs.
 * Command and Query both go through Run, and Command also journals the outcome. The action runs
 * with the mutex held, so it must not call Command, Query or Lock of the same gate, which would
 * deadlock.
 */
#include "host/devices/CommandGate.h"

#include "Fundix/Journal.h"

#include <algorithm>

namespace Host {

QStringList Request::GetAll()
{
    // A name added to the namespace has to be added here too.
    return {Ability, AlarmOutput, Aux,      Clock,       Deicing,      Door,           FaceSnap,
            FishEye, Lens,        Linkage,  ManualTrack, OneTouchPark, OneTouchPatrol, Patrol,
            Pattern, Position3D,  Preset,   PresetName,  Ptz,          Step3D,         StreamKey,
            Talk,    Thermometry, Tracking, ZeroZoom};
}

void CCommandGate::Refuse(const Refusal& refusal)
{
    const std::lock_guard lock(m_mutex);
    // Goes to the front because Run takes the first match, which makes the latest refusal win.
    m_vcRefusals.insert(m_vcRefusals.begin(), refusal);
}

void CCommandGate::Obey(const QString& strRequest)
{
    const auto isLifted = [&](const Refusal& refusal) {
        return strRequest.isEmpty() || refusal.strRequest == strRequest;
    };
    const std::lock_guard lock(m_mutex);
    m_vcRefusals.erase(std::remove_if(m_vcRefusals.begin(), m_vcRefusals.end(), isLifted),
                       m_vcRefusals.end());
}

Sarnic::Result CCommandGate::Command(const char* pRequest, QJsonObject fields, const Action& action)
{
    const std::lock_guard lock(m_mutex);
    // Fields without a "code" give AnyCode, which only refusals that name no code fit.
    const Sarnic::Result result =
        Run(pRequest, fields.value("code").toInt(Refusal::AnyCode), false, action);
    fields["command"] = pRequest;
    fields["device"] = static_cast<int>(m_idDevice);
    if (result != Sarnic::Error::None)
        fields["error"] = static_cast<int>(result);
    // Written before the mutex is released, so the journal keeps the order in which the device ran
    // its commands. Refused ones are written too, with their error.
    Fundix::Journal::Write(Fundix::Journal::Kind::Device, fields);
    return result;
}

Sarnic::Result CCommandGate::Query(const char* pRequest, const Action& action)
{
    const std::lock_guard lock(m_mutex);
    return Run(pRequest, Refusal::AnyCode, true, action);
}

Sarnic::Result CCommandGate::Run(const char* pRequest, int iCode, bool bQuery, const Action& action)
{
    for (const Refusal& refusal : m_vcRefusals) {
        if ((refusal.strRequest.isEmpty() || refusal.strRequest == pRequest)
            && (refusal.iCode == Refusal::AnyCode || refusal.iCode == iCode)
            && (refusal.bQueries || !bQuery))
            return refusal.error;
    }
    return action();
}

} // namespace Host
