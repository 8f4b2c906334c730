/*
 * Finds alarm types in the AlarmTypes table, by the word or code in a node, or by kind and pulse
 * flag, where the first match wins.
 */
#include "host/site/AlarmTypes.h"

#include "host/site/JsonNode.h"

namespace Host {

AlarmTypeInfo ReadAlarmType(const CJsonNode& node)
{
    if (!node.IsNumber())
        return node.ToRow(AlarmTypes);
    const int iCode = node.ToInt();
    for (const AlarmTypeInfo& type : AlarmTypes) {
        if (type.iCode == iCode)
            return type;
    }
    // An unlisted code still yields a type: a camera alarm that begins and ends.
    return {"", iCode, "Alarm", ElementKind::Camera, false};
}

const AlarmTypeInfo* FindDefaultAlarmType(ElementKind enumKind, bool bPulse)
{
    for (const AlarmTypeInfo& type : AlarmTypes) {
        if (type.enumKind == enumKind && type.bPulse == bPulse)
            return &type;
    }
    return nullptr;
}

} // namespace Host
