#pragma once

#include "Tesselkit/TimeSliderData.h"

namespace Replora {
class CPlaybackFile;
}

namespace OvraPlayWindow {

/// Tells why a record was made: by a colour, a name, and a number that all kinds of device share.
class CParsePlaybackFile
{
public:
    static constexpr int NoRecordTypeId = -1;

    /// The segment's type becomes the file's record type, or its kind if it has none. Its brush
    /// stays when there is no colour for that.
    static void RecordTypeBrush(const Replora::CPlaybackFile* pFile,
                                Tesselkit::struTimeSliderData::TimeSegmentParam& segment);
    /// Empty when there is none.
    static QString RecordTypeName(const Replora::CPlaybackFile* pFile);
    static int RecordTypeId(const Replora::CPlaybackFile* pFile);
};

} // namespace OvraPlayWindow
