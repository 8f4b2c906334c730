#pragma once

#include "Replora/BaseSearchFile.h"

namespace Replora {

namespace LockedType {
enum Type : int { Unlocked = 0, Locked = 1, All = 255 };
}

namespace ATMInfoType {
enum Type : int { None = 0, CardNumber = 1, TradeNumber = 2 };
}

namespace TradeType {
/// The kinds of transaction of a cash machine are numbered from `First` to `Last`.
enum Type : int { All = 0, First = 1, Last = 10 };
} // namespace TradeType

struct SearchCameraRecordFilesParam
{
    static constexpr unsigned int AnyAmount = 0xFFFFFFFF;

    ovraclient::ICamera* pCamera = nullptr;
    std::time_t tBegin = 0;
    std::time_t tEnd = 0;
    ovraclient::Stream::StreamType enumStreamType = ovraclient::Stream::Main;
    /// One of `RecordType`.
    int iRecordType = RecordType::All;
    /// No record is locked or holds a transaction, so asking for such finds nothing.
    LockedType::Type enumLockedType = LockedType::All;
    ATMInfoType::Type enumATMInfoType = ATMInfoType::None;
    std::string strATMInfo = {};
    TradeType::Type enumTradeType = TradeType::All;
    unsigned int uTradeAmount = AnyAmount;
    bool bQuickSearch = false;
};

/// Finds a camera's records, cut to the searched span.
class CSearchFileCamera : public CBaseSearchFile
{
public:
    /// Refused without a camera and for a span that ends before it begins.
    bool SearchRecordFiles(const SearchCameraRecordFilesParam& param);
    /// The bytes that the found records hold between the two times.
    std::uint64_t CalculateTotalSizeByTime(std::time_t tBegin, std::time_t tEnd) const;

    /// Empty unless the last search was of a cloud camera.
    std::string GetSkylumeSession() const { return m_strSession; }
    void FreeSession();

private:
    std::string m_strSession;
};

} // namespace Replora
