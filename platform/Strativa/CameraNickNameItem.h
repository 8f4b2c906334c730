#pragma once

#include "Tesselkit/StandardItem.h"
#include "Tesselkit/Text.h"
#include "ovraclient/Camera.h"

namespace Strativa {

/// A camera's row, under the name that the operators gave it.
class CCameraNickNameItem : public Tesselkit::CStandardItem
{
public:
    explicit CCameraNickNameItem(const ovraclient::ICamera* pCamera)
        : CStandardItem(Tesselkit::ConvertToUnicode(pCamera->GetName()))
    {}
};

} // namespace Strativa
