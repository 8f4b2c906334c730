#pragma once

#include "Sarnic/Error.h"
#include "ovraclient/Types.h"

#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <mutex>
#include <vector>

namespace Host {

/// What a simulated device is asked, by the names that the journal and the "refuse" command use.
namespace Request {
constexpr char Ability[] = "ability";
constexpr char AlarmOutput[] = "alarm-output";
constexpr char Aux[] = "aux";
constexpr char Clock[] = "clock";
constexpr char Deicing[] = "deicing";
constexpr char Door[] = "door";
constexpr char FaceSnap[] = "face-snap";
constexpr char FishEye[] = "fisheye";
constexpr char Lens[] = "lens";
constexpr char Linkage[] = "linkage";
constexpr char ManualTrack[] = "manual-track";
constexpr char OneTouchPark[] = "one-touch-park";
constexpr char OneTouchPatrol[] = "one-touch-patrol";
constexpr char Patrol[] = "patrol";
constexpr char Pattern[] = "pattern";
constexpr char Position3D[] = "position-3d";
constexpr char Preset[] = "preset";
constexpr char PresetName[] = "preset-name";
constexpr char Ptz[] = "ptz";
constexpr char Step3D[] = "step-3d";
constexpr char StreamKey[] = "stream-key";
constexpr char Talk[] = "talk";
constexpr char Thermometry[] = "thermometry";
constexpr char Tracking[] = "tracking";
constexpr char ZeroZoom[] = "zero-zoom";

QStringList GetAll();
} // namespace Request

/// The one way into a simulated device: it runs requests one at a time, refuses those that it was
/// told to, and writes the commands among them into the journal.
class CCommandGate
{
public:
    using Action = std::function<Sarnic::Result()>;

    struct Refusal
    {
        static constexpr int AnyCode = -1;

        /// Empty for every request.
        QString strRequest;
        /// Narrows it to the commands with this `Sarnic::PtzCode`.
        int iCode = AnyCode;
        Sarnic::Result error = Sarnic::Error::Refused;
        /// Whether reading is refused too.
        bool bQueries = true;
    };

    explicit CCommandGate(ID idDevice) : m_idDevice(idDevice) {}

    /// The latest refusal that fits a request holds.
    void Refuse(const Refusal& refusal);
    /// Lifts the refusals of `strRequest`, or all of them when it is empty.
    void Obey(const QString& strRequest = {});

    Sarnic::Result Command(const char* pRequest, QJsonObject fields, const Action& action);
    Sarnic::Result Query(const char* pRequest, const Action& action);
    /// For the host's own changes to the device, which are neither refused nor journaled.
    std::unique_lock<std::mutex> Lock() { return std::unique_lock(m_mutex); }

private:
    Sarnic::Result Run(const char* pRequest, int iCode, bool bQuery, const Action& action);

    const ID m_idDevice;
    std::mutex m_mutex;
    std::vector<Refusal> m_vcRefusals;
};

} // namespace Host
