#pragma once

#include "Sarnic/Records.h"

#include <QDateTime>

namespace Sarnic {

SARNIC_TIME ToDeviceTime(const QDateTime& time);
/// Invalid for a record that names no time.
QDateTime FromDeviceTime(const SARNIC_TIME& struTime);

} // namespace Sarnic
