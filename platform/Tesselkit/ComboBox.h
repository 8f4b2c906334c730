#pragma once

#include <QComboBox>

namespace Tesselkit {

/// The combo box that the skin addresses as `Tesselkit--CComboBox`.
class CComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;
};

} // namespace Tesselkit
