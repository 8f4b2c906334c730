#pragma once

#include <QDateTime>

#include <ctime>
#include <optional>

/// A tag's time as the operator sees it: in local time, to the second.
namespace OvraPlayWindow::TagTime {

constexpr char Format[] = "yyyy-MM-dd hh:mm:ss";

inline QString ToText(time_t tmTime)
{
    return QDateTime::fromSecsSinceEpoch(tmTime).toString(Format);
}

inline std::optional<time_t> FromText(const QString& strText)
{
    const QDateTime dtTime = QDateTime::fromString(strText, Format);
    return dtTime.isValid() ? std::optional<time_t>(dtTime.toSecsSinceEpoch()) : std::nullopt;
}

} // namespace OvraPlayWindow::TagTime
