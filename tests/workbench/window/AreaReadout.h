#pragma once

#include "OvraPlayWindow/controller/EventArea/AreaRecords.h"

#include <QString>

class CEventAreaController;

namespace Workbench {

/// What the getters answer for the editor's current type, one area or grid row a line; empty when
/// nothing is drawn.
QString DescribeAreas(CEventAreaController& areas, EventAreaType enumType);

} // namespace Workbench
