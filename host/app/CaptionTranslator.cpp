/*
 * Looks a caption up by its exact source text in a fixed table, whatever its context,
 * disambiguation or count.
 */
#include "host/app/CaptionTranslator.h"

#include <map>
#include <string_view>

namespace Host {

QString CCaptionTranslator::translate(const char*, const char* pSource, const char*, int) const
{
    static const std::map<std::string_view, const char*> s_mapCaptions = {
        {"AlarmName", "Alarm"},
        {"CameraID", "Camera"},
        {"EmapName", "Map"},
        {"PlayBackTime", "Playback time"},
        {"ReLive", "Playback"},
        {"degreeC", "°C"},
        {"degreeF", "°F"},
        {"mAgeGroup", "Age group"},
        {"mCameraId", "Camera"},
        {"mCertNum", "ID no."},
        {"mCertType", "ID type"},
        {"mCity", "City"},
        {"mGlasses", "Glasses"},
        {"mName", "Name"},
        {"mProvince", "Province"},
        {"mSex", "Sex"},
        {"mSimilarity", "Similarity"},
        {"mSmile", "Smile"},
        {"mTime", "Time"},
        {"m_BtnShowOrHiden", "more"},
    };
    const auto it = s_mapCaptions.find(pSource);
    // A null QString means "no translation": Qt then asks the next translator and at last shows
    // the source text. So "mSex" becomes "Sex", while "Sex" is not found and stays as it is.
    return it == s_mapCaptions.end() ? QString() : QString::fromUtf8(it->second);
}

} // namespace Host
