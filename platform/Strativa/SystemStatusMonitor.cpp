#include "Strativa/SystemStatusMonitor.h"

#include "Fundix/FileUtil.h"
#include "Strativa/PublicClientController.h"

#include <filesystem>

namespace Strativa {

namespace {

constexpr std::uintmax_t Mebibyte = 1 << 20;
constexpr std::uintmax_t SnapshotReserve = 16 * Mebibyte;
constexpr std::uintmax_t RecordReserve = 128 * Mebibyte;

bool HasRoom(std::uintmax_t uBytes)
{
    const ovraclient::ISystemConfig* pConfig = ClientController()->GetSystemConfig();
    if (pConfig && pConfig->IsDiskFull())
        return false;
    std::error_code error;
    const auto space = std::filesystem::space(Fundix::FileUtil::GetCurExeDirUtf8(), error);
    return !error && space.available >= uBytes;
}

} // namespace

bool CSystemStatusMonitor::IsSnapshotSpaceEnough() const
{
    return HasRoom(SnapshotReserve);
}

bool CSystemStatusMonitor::IsRecordSapceEnough() const
{
    return HasRoom(RecordReserve);
}

} // namespace Strativa
