#pragma once

#include "OvraPlayWindow/controller/Thermometry/ThermometricData.h"

class QWidget;

// The tool tip with the temperatures under the pointer. `FindRuleAt` (RuleShape.h) finds the rule.
namespace OvraPlayWindow {

/// "degreeC" and "degreeF", or the one-character signs.
enum class UnitStyle { Words, Signs };

/// Empty for an unknown unit.
QString GetUnitText(int iUnit, UnitStyle enumStyle);
QString MakeTemperatureTip(const TemperatureInfoStruct& struInfo, UnitStyle enumStyle);

/// Shows the tip of a rule at a point of the screen, or hides it when there is nothing to show.
void ShowTemperatureTip(const TemperatureInfoStruct& struInfo, UnitStyle enumStyle,
                        const QPoint& ptGlobal, QWidget* pWidget);
/// The same for what an engine has measured at one place.
void ShowTemperatureTip(const Sonavi::TemperatureData& struData, UnitStyle enumStyle,
                        const QPoint& ptGlobal, QWidget* pWidget);

} // namespace OvraPlayWindow
