#pragma once

#include <algorithm>
#include <string>
#include <vector>

struct _xmlNode;

namespace Featrin {

/// The comma-separated lists "opt" and "attri" of a capability node. `T` is `std::string`, whose
/// entries are each piece's first word, or `int`, which leaves out what is no number.
template <class T>
struct OptElement
{
    OptElement() = default;
    /// `pNode` may be null.
    explicit OptElement(const _xmlNode* pNode);

    bool HasOption(const T& option) const
    {
        return std::find(vcOptions.begin(), vcOptions.end(), option) != vcOptions.end();
    }

    /// Either list has an entry.
    bool bPresent = false;
    std::vector<T> vcOptions;
    std::vector<T> vcAttributes;
};

extern template struct OptElement<std::string>;
extern template struct OptElement<int>;

} // namespace Featrin
