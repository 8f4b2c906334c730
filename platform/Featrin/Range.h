#pragma once

namespace Featrin {

/// Both ends belong to it. A device may give a lowest value above the highest.
struct Range
{
    int iMin = 0;
    int iMax = 0;
};

} // namespace Featrin
