#pragma once

#include <QSpinBox>

namespace Tesselkit {

/// The spin box that the skin addresses as `Tesselkit--CSpinBox`.
class CSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    using QSpinBox::QSpinBox;
};

} // namespace Tesselkit
