/*
 * Serves one camera's pictures, recordings, temperatures and pose to the player. The constructor
 * takes the fixed traits from the camera's JSON node, while name, search behaviour, key state and
 * preview refusal can change later. A camera without a source is simulated: its scene is drawn,
 * its pose is known and, unless a folder is set, its recordings are made up. Times given to the
 * class are on the simulation's clock.
 */
#include "host/video/CameraMedia.h"

#include "Sonavi/MediaError.h"
#include "Sonavi/StopToken.h"
#include "host/devices/PtzMotion.h"
#include "host/devices/SimulatedDevice.h"
#include "host/devices/Temperature.h"
#include "host/site/Camera.h"
#include "host/site/Device.h"
#include "host/site/JsonNode.h"
#include "host/video/Archive.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

namespace Host {

using namespace Sonavi;

namespace {

constexpr Word<int> Storages[] = {{"dvr", FileKind::DvrContinuous},
                                  {"nas", FileKind::NasContinuous},
                                  {"nvr", FileKind::NvrContinuous},
                                  {"cloud", FileKind::Skylume}};
constexpr std::chrono::milliseconds PollInterval{20};

/// An address as it stands, and a file by its full path; empty when absent.
std::string ReadSource(const CJsonNode& node)
{
    if (!node.Exists())
        return {};
    // Needs at least two characters before the colon, so "rtsp:" marks an address while "c:" is
    // still taken as part of a file name.
    static const QRegularExpression scheme("^[a-z][a-z0-9+.-]+:");
    const QString strSource = node.ToExpanded("");
    if (strSource.isEmpty() || strSource.contains(scheme))
        return strSource.toStdString();
    return node.MakeAbsolute(strSource).toStdString();
}

int ReadFileKind(const CJsonNode& node, const CCamera& camera)
{
    const bool bCloud = camera.GetDeviceType() == ovraclient::DeviceType::Cloud;
    // Without "storage" the device type decides: a cloud device's records count as Skylume, others
    // as DvrContinuous.
    return node["storage"].ToCode(Storages, bCloud ? FileKind::Skylume : FileKind::DvrContinuous);
}

Scene ReadScene(const CJsonNode& node, const CCamera& camera)
{
    // An EagleEye device is panoramic even if the key says false; the key can only add the trait
    // to other devices.
    return {camera.GetID(), node["thermal"].ToBool(false),
            node["panoramic"].ToBool(false)
                || camera.GetDeviceClass() == ovraclient::DeviceClass::EagleEye};
}

ThermalSensor ReadSensor(const CJsonNode& node)
{
    ThermalSensor sensor;
    sensor.iRuleCount = node["streamRules"].ToInt(sensor.iRuleCount, 0, ThermometryBlock::MaxRules);
    sensor.iUnit = node["temperatureUnit"].ToWord(TemperatureUnits, sensor.iUnit);
    return sensor;
}

} // namespace

CCameraMedia::CCameraMedia(const CJsonNode& node, const CCamera& camera)
    : m_strSource(ReadSource(node["source"])),
      m_strSubSource(ReadSource(node["subSource"])),
      m_strRecordings(node["recordings"].ToPath()),
      m_iFileKind(ReadFileKind(node, camera)),
      m_bCashDevice(node["cashDevice"].ToBool(false)),
      m_strEncryptionKey(camera.GetEncryptionKey()),
      m_scene(ReadScene(node, camera)),
      m_sensor(ReadSensor(node)),
      m_bRadiometric(node["radiometric"].ToBool(false)),
      m_pMotion(camera.GetMotion()),
      m_pClock(camera.GetDevice().GetSimulation()->GetClock())
{
    // Name and key go through the same setters as later changes. SetStoredKey compares with
    // m_strEncryptionKey, which must be set by then.
    SetName(camera.GetName());
    SetStoredKey(camera.GetStreamKey());
}

void CCameraMedia::SetName(const std::string& strName)
{
    m_settable.With(
        [&](Settable& settable) { settable.strName = QString::fromStdString(strName); });
}

void CCameraMedia::SetSearchBehaviour(const SearchBehaviour& behaviour)
{
    m_settable.With([&](Settable& settable) { settable.search = behaviour; });
}

void CCameraMedia::SetStoredKey(const std::string& strKey)
{
    // A camera without an encryption key is readable whatever key is stored. Otherwise an empty
    // stored key is Missing and a differing one is Wrong.
    if (m_strEncryptionKey.empty() || strKey == m_strEncryptionKey)
        m_enumKeyState = KeyState::Readable;
    else
        m_enumKeyState = strKey.empty() ? KeyState::Missing : KeyState::Wrong;
}

void CCameraMedia::Announce(const MediaEvent& event)
{
    Observers().Notify([&](IMediaObserver& observer) { observer.OnMediaEvent(event); });
}

Millis CCameraMedia::Now() const
{
    return m_pClock->Now();
}

bool CCameraMedia::AcceptPreviewStart()
{
    PreviewRefusal enumOnce = PreviewRefusal::Once;
    // The exchange turns Once into None and refuses this start in one step, so of two starts at
    // the same moment just one is refused. When the state is None the exchange fails and the start
    // is accepted; when it is Always the second test refuses it. The strong form matters, as the
    // weak one may fail without cause and let a Once pass.
    return !m_enumPreviewRefusal.compare_exchange_strong(enumOnce, PreviewRefusal::None)
           && m_enumPreviewRefusal != PreviewRefusal::Always;
}

std::string CCameraMedia::GetLiveAddress(bool bSubStream) const
{
    // A camera without an address for the sub stream gives its main one for both.
    return bSubStream && !m_strSubSource.empty() ? m_strSubSource : m_strSource;
}

QImage CCameraMedia::DrawScene(Millis time, bool bSubStream) const
{
    // Copies the name out first, so that the settings are not held while the picture is drawn.
    const QString strName =
        m_settable.With([](const Settable& settable) { return settable.strName; });
    return m_scene.Draw(strName, time, GetPoseAt(time), bSubStream);
}

int CCameraMedia::FindRecordings(std::time_t tBegin, std::time_t tEnd, const CStopToken& stop,
                                 std::vector<Recording>& vcRecordings) const
{
    const Clock::time_point start = Clock::now();
    // Waits in short steps and reads the delay anew in each, so a shorter delay set meanwhile also
    // ends a wait in progress. The wait ends early when Sleep returns false.
    while (Clock::now() < start + GetSearchBehaviour().delay && stop.Sleep(PollInterval)) {
    }
    // Asked after the wait, so a camera that goes offline during it counts as unreachable. This
    // answer comes before SearchFailed when both apply.
    if (!IsOnline())
        return MediaCode::Unreachable;
    if (GetSearchBehaviour().bFailing)
        return MediaCode::SearchFailed;

    if (!m_strRecordings.isEmpty()) {
        // An unreadable folder would otherwise look like one without recordings.
        if (!QDir(m_strRecordings).isReadable())
            return MediaCode::SearchFailed;
        vcRecordings = Archive::FindInFolder(m_strRecordings, tBegin, tEnd, stop);
    } else if (m_strSource.empty()) {
        // A camera with a source but no folder reaches neither branch and adds no recordings, yet
        // the search still succeeds.
        vcRecordings = Archive::FindSimulated(tBegin, tEnd, Now() / Second);
    }
    // The archive knows nothing of storage or device, so these marks are put on the records here
    // for both origins.
    for (Recording& record : vcRecordings) {
        record.iKind = m_iFileKind;
        record.bCashDevice = m_bCashDevice;
    }
    return MediaCode::None;
}

std::optional<ThermalReading> CCameraMedia::GetThermalReading(Millis time) const
{
    if (!m_scene.bThermal)
        return std::nullopt;
    return m_sensor.Read(time, m_bFire);
}

std::optional<float> CCameraMedia::GetTemperatureAt(Millis time, const QPointF& pt) const
{
    // Measuring a point needs a radiometric camera as well, whereas the reading above needs just a
    // thermal one.
    if (!m_scene.bThermal || !m_bRadiometric)
        return std::nullopt;
    return m_sensor.Measure(time, pt);
}

std::optional<PTZInfo> CCameraMedia::GetPose(Millis time) const
{
    // A camera with a source shows pictures that the simulated motion does not move, so it has no
    // pose to tell.
    if (!m_strSource.empty())
        return std::nullopt;
    const PtzPose pose = GetPoseAt(time);
    // Tilt changes its sign on the way out: a simulated tilt of 10 is reported as -10.
    return PTZInfo{static_cast<float>(pose.dPan), static_cast<float>(-pose.dTilt),
                   static_cast<float>(pose.dZoom)};
}

CCameraMedia::SearchBehaviour CCameraMedia::GetSearchBehaviour() const
{
    return m_settable.With([](const Settable& settable) { return settable.search; });
}

PtzPose CCameraMedia::GetPoseAt(Millis time) const
{
    // The motion runs on a clock of its own, so the time is carried over as an age: with Now at
    // 8000 and time 5000, it is asked for the pose of 3000 ms ago.
    const std::chrono::milliseconds age(Now() - time);
    return m_pMotion->GetPose(CPtzMotion::Clock::now() - age);
}

} // namespace Host
