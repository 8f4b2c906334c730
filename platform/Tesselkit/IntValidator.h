#pragma once

#include <QIntValidator>

namespace Tesselkit {

/// Admits whole numbers between two bounds.
class CIntValidator : public QIntValidator
{
    Q_OBJECT

public:
    using QIntValidator::QIntValidator;
};

} // namespace Tesselkit
