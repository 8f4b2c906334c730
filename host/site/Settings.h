#pragma once

#include "host/site/Guarded.h"
#include "ovraclient/Config.h"

namespace Host {

class CJsonNode;

struct SettingsStruct
{
    std::string strSkinName = "BlueSkin";
    ovraclient::ISystemConfig::SnapshotPicType enumSnapshotType = ovraclient::ISystemConfig::Jpeg;
    bool bShowToolbar = true;
    bool bWheelZoom = false;
    bool bDiskFull = false;
    /// Whether the client has these two services at all.
    bool bToolbarConfig = true;
    bool bPersonnel = true;
    ToolbarStruct struToolbar;

    /// Takes over the keys that `node` has, as in the site file's "settings".
    void Read(const CJsonNode& node);
};

/// Any thread may use it.
class CSettings : public ovraclient::ISystemConfig,
                  public ovraclient::IToolbarConfig,
                  public CGuarded<SettingsStruct>
{
public:
    std::string GetSkinName() const override { return Get().strSkinName; }
    SnapshotPicType GetSnapshotPicType() const override { return Get().enumSnapshotType; }
    bool IsShowPlayWindowToolbar() const override { return Get().bShowToolbar; }
    bool IsEnableWheelControlZoom() const override { return Get().bWheelZoom; }
    bool IsDiskFull() const override { return Get().bDiskFull; }
    ToolbarStruct GetToolbarStruct() const override { return Get().struToolbar; }
};

} // namespace Host
