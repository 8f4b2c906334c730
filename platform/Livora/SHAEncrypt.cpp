#include "Livora/SHAEncrypt.h"

#include <QCryptographicHash>

namespace Livora {

int SHAEncrypt(std::string& strTarget, const std::string& strSource, int iMode)
{
    if (iMode != Sha256)
        return 0;
    const QByteArray source = QByteArray::fromStdString(strSource);
    strTarget = QCryptographicHash::hash(source, QCryptographicHash::Sha256).toHex().toStdString();
    return 1;
}

} // namespace Livora
