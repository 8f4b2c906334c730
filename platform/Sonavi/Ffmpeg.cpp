/*
 * Sets FFmpeg up once for the whole process, even when several threads ask at the same moment, and
 * puts together the version text.
 */
#include "Sonavi/Ffmpeg.h"

#include "Sonavi/Types.h"

#include <QSysInfo>

#include <mutex>

namespace Sonavi {

void InitFfmpeg()
{
    static std::once_flag once;
    std::call_once(once, [] {
        av_log_set_level(AV_LOG_QUIET);
        avformat_network_init();
    });
}

std::string SonaviLibVersion()
{
    return "Sonavi 1.0 " + QSysInfo::kernelType().toStdString() + " FFmpeg " + av_version_info();
}

} // namespace Sonavi
