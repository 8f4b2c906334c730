#include "Strativa/PublicClientController.h"

#include "Fundix/Error.h"

namespace Strativa {

namespace {

using namespace Fundix::Error;

struct ErrorText
{
    int iModule;
    int iCode;
    const char* pText;
};

constexpr ErrorText ErrorTexts[] = {
    {Module::Client, ClientCode::InvalidParameter, "Invalid parameter."},
};

} // namespace

QString CPublicClientController::GetErrorInfo() const
{
    return GetErrorInfoByCode(GetLastErrorModule(), GetLastError());
}

QString CPublicClientController::GetErrorInfoByCode(int iModule, int iCode) const
{
    for (const ErrorText& error : ErrorTexts) {
        if (error.iModule == iModule && error.iCode == iCode)
            return tr(error.pText);
    }
    return tr("Error %1/%2.").arg(iModule).arg(iCode);
}

} // namespace Strativa
