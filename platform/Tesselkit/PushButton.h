#pragma once

#include <QPushButton>

namespace Tesselkit {

/// The push button that the skin addresses as `Tesselkit--CPushButton`.
class CPushButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;
};

} // namespace Tesselkit
