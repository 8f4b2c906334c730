#pragma once

#include <QMetaType>

/// The operator's layout of a play window's tool bar: for each slot the kind of button that stands
/// there and whether it shows. The first eight slots belong to live view, the others to playback.
struct ToolbarStruct
{
    static constexpr int SlotCount = 12;
    static constexpr int LiveViewSlotCount = 8;

    int iButtonOrder[SlotCount] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    bool bButtonShow[SlotCount] = {false, true,  true, false, false, false,
                                   true,  false, true, true,  false, false};
};

Q_DECLARE_METATYPE(ToolbarStruct)
