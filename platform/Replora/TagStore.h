#pragma once

#include "ovraclient/Types.h"

#include <QString>

#include <ctime>
#include <functional>
#include <optional>
#include <vector>

namespace Replora {

struct Tag
{
    std::time_t tTime = 0;
    std::string strName;

    bool operator==(const Tag& other) const
    {
        return tTime == other.tTime && strName == other.strName;
    }
};

/// The file that holds one camera's tags. It is replaced whole, so any thread may read it.
class CTagStore
{
public:
    explicit CTagStore(ID idCamera);

    /// Oldest first; empty when the file is there but cannot be read.
    std::optional<std::vector<Tag>> Load() const;
    /// Saves what `change` makes of the tags, unless it answers false. A file that cannot be read
    /// is left alone. A failure sets the last error.
    bool Change(const std::function<bool(std::vector<Tag>&)>& change) const;

private:
    QString m_strPath;
};

} // namespace Replora
