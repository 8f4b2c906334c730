#pragma once

#include "Cartolane/data/Records.h"

#include <optional>
#include <vector>

// Every statement on the tables `Emap`, `HotSpot` and `HotZone`. False or nothing stands for a
// failure, which has been logged. The largest id of an empty table is 0.
namespace Cartolane {

[[nodiscard]] bool InsertEmap(const EmapRecord& record);
[[nodiscard]] bool UpdateEmap(const EmapRecord& record);
[[nodiscard]] bool DeleteEmapById(int iID);
std::optional<int> SelectMaxEmapId();
/// The picture paths are those under which the host finds the pictures now. GUI thread only.
bool SelectAllEmaps(std::vector<EmapRecord>& vcRecords);

[[nodiscard]] bool InsertHotSpot(const HotSpotRecord& record);
[[nodiscard]] bool UpdateHotSpot(const HotSpotRecord& record);
[[nodiscard]] bool DeleteHotSpotById(int iID);
std::optional<int> SelectMaxHotSpotId();
bool SelectHotSpotsByEmapAndType(std::vector<HotSpotRecord>& vcRecords, int iEmapID,
                                 HotSpotKind enumKind);

[[nodiscard]] bool InsertHotZone(const HotZoneRecord& record);
[[nodiscard]] bool UpdateHotZone(const HotZoneRecord& record);
[[nodiscard]] bool DeleteHotZoneById(int iID);
std::optional<int> SelectMaxHotZoneId();
bool SelectHotZonesByEmap(std::vector<HotZoneRecord>& vcRecords, int iEmapID);

} // namespace Cartolane
