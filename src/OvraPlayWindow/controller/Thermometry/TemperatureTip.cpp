#include "OvraPlayWindow/controller/Thermometry/TemperatureTip.h"

#include "Tesselkit/ToolTip.h"

#include <QCoreApplication>

namespace OvraPlayWindow {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(OvraPlayWindow::TemperatureTip)
};

constexpr QChar CelsiusSign(0x2103);
constexpr QChar FahrenheitSign(0x2109);

} // namespace

QString GetUnitText(int iUnit, UnitStyle enumStyle)
{
    const bool bSigns = enumStyle == UnitStyle::Signs;
    switch (iUnit) {
    case Sonavi::TemperatureUnit::Celsius:
        return bSigns ? QString(CelsiusSign) : Text::tr("degreeC");
    case Sonavi::TemperatureUnit::Fahrenheit:
        return bSigns ? QString(FahrenheitSign) : Text::tr("degreeF");
    case Sonavi::TemperatureUnit::Kelvin:
        return "K";
    default:
        return {};
    }
}

QString MakeTemperatureTip(const TemperatureInfoStruct& struInfo, UnitStyle enumStyle)
{
    const auto line = [&](const QString& strLabel, float fValue) {
        return strLabel.arg(fValue) + GetUnitText(struInfo.iUnit, enumStyle);
    };
    if (struInfo.iRuleType == Sonavi::RuleKind::Point)
        return line(Text::tr("Current Temperature:%1"), struInfo.fCurrentTemperature);

    QStringList listLines{line(Text::tr("Average Temperature:%1"), struInfo.fAverageTemperature),
                          line(Text::tr("Maximum Temperature:%1"), struInfo.fMaxTemperature),
                          line(Text::tr("Minimum Temperature:%1"), struInfo.fMinTemperature)};
    if (struInfo.iRuleType != Sonavi::RuleKind::Line)
        listLines << line(Text::tr("Temperature Difference:%1"), struInfo.fTemperatureDiff);
    return listLines.join('\n');
}

void ShowTemperatureTip(const TemperatureInfoStruct& struInfo, UnitStyle enumStyle,
                        const QPoint& ptGlobal, QWidget* pWidget)
{
    if (struInfo.bInvalid)
        Tesselkit::CToolTip::HideText();
    else
        Tesselkit::CToolTip::ShowText(ptGlobal, MakeTemperatureTip(struInfo, enumStyle), pWidget);
}

void ShowTemperatureTip(const Sonavi::TemperatureData& struData, UnitStyle enumStyle,
                        const QPoint& ptGlobal, QWidget* pWidget)
{
    const TemperatureInfoStruct struInfo{struData.fMaxTemperature,
                                         struData.fMinTemperature,
                                         struData.fAverageTemperature,
                                         struData.fTemperatureDiff,
                                         struData.fCurrentTemperature,
                                         struData.iUnit,
                                         !struData.bValid,
                                         struData.iRuleType};
    ShowTemperatureTip(struInfo, enumStyle, ptGlobal, pWidget);
}

} // namespace OvraPlayWindow
