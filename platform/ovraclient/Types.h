#pragma once

#include <string>

/// The client's id of a group, an element or a device; stable across restarts.
using ID = unsigned int;

namespace ovraclient {

using StrGUID = std::string;

constexpr ID InvalidID = 0xFFFFFFFF;
/// The login handle of a device that is not logged in.
constexpr int NoLogin = -1;

/// What a device is to the client.
namespace DeviceType {
constexpr int Encoder = 0;
constexpr int StreamServer = 5;
constexpr int Cloud = 100;
constexpr int AlarmHost = 101;
constexpr int AccessController = 102;
} // namespace DeviceType

/// The model code that a device reports of itself.
namespace DeviceClass {
constexpr int EagleEye = 47;
constexpr int IntercomDoorStation = 603;
constexpr int IntercomOuterStation = 605;
} // namespace DeviceClass

/// How the client reaches a camera.
namespace CameraKind {
constexpr int Analog = 0;
constexpr int Network = 1;
/// Through the cloud; its stream key is asked for in the play window.
constexpr int Cloud = 4;
} // namespace CameraKind

namespace Stream {
enum StreamType : int {
    Main = 0,
    Sub = 1,
    Third = 2,
    CloudSub = 10,
    CloudMain = 12,
    /// Whatever is set for the camera.
    Default = 100,
};
} // namespace Stream

namespace Alarm {
/// The devices' alarm codes; only those that are told apart one by one have a name.
enum AlarmType : int {
    AlarmInput = 0,
    VideoLoss = 2,
    Motion = 3,
    FaceComparison = 100103,
    FaceSnapshot = 100506,
};
} // namespace Alarm

/// Event types are the client's own classes of alarms, for which linkages are set.
namespace EventType {
/// The alarm has no event type, and so no linkage to ask.
constexpr int None = -1;
/// The alarm is not for the operator.
constexpr int Dropped = -2;
constexpr int AlarmInput = 0;
constexpr int Region = 400;
} // namespace EventType

struct IAlarm
{
    enum ObjectType : int { NoObject = 0, DoorEvent = 14, WithObjectID = 18 };
};

/// The base of every observer. An observer is never deleted through its interface.
class IBaseObserver
{
protected:
    ~IBaseObserver() = default;
};

} // namespace ovraclient
