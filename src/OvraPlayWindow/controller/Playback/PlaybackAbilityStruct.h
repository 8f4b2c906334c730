#pragma once

#include "Featrin/DeviceAbilities.h"

#include <QVector>

namespace OvraPlayWindow {

/// What a camera's device can do in playback.
struct PlaybackAbilityStruct
{
    bool bReverse = false;
    bool bTags = false;
    bool bBasicFlag = false;
    bool bConvert = false;
    bool bRecordFlag1 = false;
    bool bRecordFlag2 = false;
    bool bFishEye = false;
    /// -1 when it was not read.
    int iMountMode = -1;
    bool bListedModel = false;
    bool bRecordFlag3 = false;
    QVector<Featrin::VideoResolutionEntryOfPlayConvert> vecConvertResolutions;
    bool bPOS = false;
};

} // namespace OvraPlayWindow
