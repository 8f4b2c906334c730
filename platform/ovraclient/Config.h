#pragma once

#include "ovraclient/ToolbarStruct.h"

#include <string>

namespace ovraclient {

class IToolbarConfig
{
public:
    virtual ToolbarStruct GetToolbarStruct() const = 0;

protected:
    ~IToolbarConfig() = default;
};

/// The client's settings; safe to read from any thread.
class ISystemConfig
{
public:
    enum SnapshotPicType : int { Jpeg = 0, Bmp = 1 };

    /// Empty when none is set.
    virtual std::string GetSkinName() const = 0;
    virtual SnapshotPicType GetSnapshotPicType() const = 0;
    virtual bool IsShowPlayWindowToolbar() const = 0;
    /// Whether the wheel over live video moves the lens even outside the PTZ modes.
    virtual bool IsEnableWheelControlZoom() const = 0;
    /// Whether the disk counts as full, whatever room it has.
    virtual bool IsDiskFull() const = 0;

protected:
    ~ISystemConfig() = default;
};

} // namespace ovraclient
