#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Host {

/// The place of the first key that an object of `json` holds twice, written as `CJsonNode` writes
/// places ("cameras[3].id"); none when every object's keys differ. A JSON parser would keep only
/// the last of them. `json` must be a valid document; it is read once, without being copied.
std::optional<QString> FindRepeatedKey(const QByteArray& json);

} // namespace Host
