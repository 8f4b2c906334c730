/*
 * Overlays the current settings with the keys of a JSON node. Each key falls back to the value
 * that the struct already holds, so the same Read serves a full section as well as a change of one
 * key. The toolbar's two lists have rules of their own in ReadToolbar.
 */
#include "host/site/Settings.h"

#include "host/site/JsonNode.h"

#include <algorithm>

using ovraclient::ISystemConfig;

namespace Host {

namespace {

constexpr Word<ISystemConfig::SnapshotPicType> SnapshotTypes[] = {{"jpeg", ISystemConfig::Jpeg},
                                                                  {"bmp", ISystemConfig::Bmp}};

void ReadToolbar(const CJsonNode& order, const CJsonNode& shown, ToolbarStruct& struToolbar)
{
    constexpr int SlotCount = ToolbarStruct::SlotCount;
    const std::vector<CJsonNode> vcOrder = order.ToList();
    // The count must match because the loop below uses the list's index for iButtonOrder. An
    // absent list is empty and leaves the order alone.
    if (order.Exists() && vcOrder.size() != SlotCount)
        order.Fail(QString("expected %1 buttons").arg(SlotCount));
    for (std::size_t i = 0; i < vcOrder.size(); ++i)
        struToolbar.iButtonOrder[i] = vcOrder[i].ToInt({}, 0, SlotCount - 1);

    // A list that is present replaces the whole choice: [0, 2] shows slots 0 and 2 and hides the
    // rest, and [] hides them all. Without the key the former choice stays.
    if (shown.Exists())
        std::fill_n(struToolbar.bButtonShow, SlotCount, false);
    for (const CJsonNode& slot : shown.ToList())
        struToolbar.bButtonShow[slot.ToInt({}, 0, SlotCount - 1)] = true;
}

} // namespace

void SettingsStruct::Read(const CJsonNode& node)
{
    strSkinName = node["skin"].ToString(strSkinName);
    enumSnapshotType = node["snapshotFormat"].ToWord(SnapshotTypes, enumSnapshotType);
    bShowToolbar = node["showToolbar"].ToBool(bShowToolbar);
    bWheelZoom = node["wheelZoom"].ToBool(bWheelZoom);
    bDiskFull = node["diskFull"].ToBool(bDiskFull);
    bToolbarConfig = node["toolbarConfig"].ToBool(bToolbarConfig);
    bPersonnel = node["personnel"].ToBool(bPersonnel);
    ReadToolbar(node["toolbarOrder"], node["toolbarShown"], struToolbar);
}

} // namespace Host
