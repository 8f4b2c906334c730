/*
 * Makes GUIDs with Qt's QUuid, written without braces or hyphens.
 */
#include "Fundix/GuidUtil.h"

#include <QUuid>

namespace Fundix::GuidUtil {

std::string CreateGuid()
{
    return QUuid::createUuid().toByteArray(QUuid::Id128).toUpper().toStdString();
}

} // namespace Fundix::GuidUtil
