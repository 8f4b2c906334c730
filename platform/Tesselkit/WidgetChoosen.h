#pragma once

#include "Tesselkit/ScrollStrip.h"

namespace Tesselkit {

/// A strip of buttons to choose from, packed to the left.
class CWidgetChoosen : public CScrollStrip
{
    Q_OBJECT

public:
    explicit CWidgetChoosen(QWidget* parent = nullptr);

    /// Takes `widget` over and puts it last. A hidden one takes no room.
    void AddWidget(QWidget* widget);
};

} // namespace Tesselkit
