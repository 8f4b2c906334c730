#pragma once

#include <QSlider>

namespace Tesselkit {

/// The slider that the skin addresses as `Tesselkit--CSlider`.
class CSlider : public QSlider
{
    Q_OBJECT

public:
    using QSlider::QSlider;
};

} // namespace Tesselkit
