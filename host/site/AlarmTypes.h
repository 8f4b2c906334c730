#pragma once

#include "host/site/ElementKinds.h"

namespace Host {

class CJsonNode;

struct AlarmTypeInfo
{
    /// The type's word in commands and site files.
    const char* pName;
    int iCode;
    /// What the operator reads.
    const char* pText;
    /// The kind of element that reports it.
    ElementKind enumKind;
    bool bPulse;
};

/// The first of each kind is the kind's default.
inline constexpr AlarmTypeInfo AlarmTypes[] = {
    {"motion", ovraclient::Alarm::Motion, "Motion detected", ElementKind::Camera, false},
    {"video-loss", ovraclient::Alarm::VideoLoss, "Video loss", ElementKind::Camera, false},
    {"tampering", 6, "Video tampering", ElementKind::Camera, false},
    {"line-crossing", 100001, "Line crossed", ElementKind::Camera, true},
    {"intrusion", 100004, "Intrusion", ElementKind::Camera, true},
    {"face-match", ovraclient::Alarm::FaceComparison, "Face match", ElementKind::Camera, true},
    {"face-capture", ovraclient::Alarm::FaceSnapshot, "Face captured", ElementKind::Camera, true},
    {"input", ovraclient::Alarm::AlarmInput, "Input triggered", ElementKind::AlarmInput, false},
    {"region", ovraclient::EventType::Region, "Region alarm", ElementKind::Region, false},
    {"door-forced", 500, "Door forced", ElementKind::Door, false},
};

/// The codes of the events by which a door reports its state.
namespace DoorEvent {
constexpr int AlwaysOpen = 201000;
constexpr int AlwaysClosed = 201004;
constexpr int Opened = 201006;
constexpr int Closed = 201007;
} // namespace DoorEvent

/// Reads a word of `AlarmTypes` or any code.
AlarmTypeInfo ReadAlarmType(const CJsonNode& node);
/// Null for a kind that reports no such alarm.
const AlarmTypeInfo* FindDefaultAlarmType(ElementKind enumKind, bool bPulse);

} // namespace Host
