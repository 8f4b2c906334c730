#pragma once

#include "Tesselkit/ValidateLineEdit.h"

namespace Tesselkit {

/// A line edit that masks what is typed.
class CPasswordLineEdit : public CValidateLineEdit
{
    Q_OBJECT

public:
    explicit CPasswordLineEdit(QWidget* parent = nullptr) : CValidateLineEdit(parent)
    {
        setEchoMode(Password);
    }
};

} // namespace Tesselkit
