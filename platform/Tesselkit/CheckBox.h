#pragma once

#include <QCheckBox>

namespace Tesselkit {

/// The check box that the skin addresses as `Tesselkit--CCheckBox`.
class CCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;
};

} // namespace Tesselkit
