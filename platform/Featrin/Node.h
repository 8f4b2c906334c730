#pragma once

#include "Featrin/Range.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct _xmlNode;

namespace Featrin {

/// None unless all of the text is a decimal number that fits.
std::optional<int> ParseNumber(const std::string& strText);

/// An element of a capability document. One that is missing answers as if it were empty.
class CNode
{
public:
    explicit CNode(const _xmlNode* pNode) : m_pNode(pNode) {}

    explicit operator bool() const { return m_pNode != nullptr; }
    const _xmlNode* Get() const { return m_pNode; }
    CNode Child(const char* pName) const;
    std::vector<CNode> Children(const char* pName) const;

    std::string Text(const char* pAttribute) const;
    bool Flag(const char* pAttribute) const;
    /// Brought within 0 to `iLimit`; none for what is no number.
    std::optional<int> Number(const char* pAttribute, int iLimit) const;
    /// From "min" and "max".
    std::optional<Range> Bounds(int iLimit) const;

private:
    const _xmlNode* m_pNode;
};

/// Asks the device for a `Document` and hands its root to `read`. `uError` becomes the SDK's code.
bool ReadDocument(const char* pName, int iLoginID, int iChannel, unsigned int& uError,
                  const std::function<void(const CNode&)>& read);

} // namespace Featrin
