/*
 * Fetches a device's XML description, parses it with libxml2 and lends the root element to a
 * callback. The parsed tree is freed as soon as that callback returns, so a CNode must not be kept
 * beyond it, whereas the strings and numbers read from it are copies. Looking up a missing element
 * or attribute gives an empty result, which lets callers chain lookups without checking each step.
 */
#include "Featrin/Node.h"

#include "Sarnic/Device.h"
#include "Sarnic/SarnicSDK.h"

#include <libxml/parser.h>

#include <algorithm>
#include <charconv>

namespace Featrin {

namespace {

constexpr std::size_t MaxDocumentSize = 1024 * 1024;

bool IsElement(const xmlNode* pNode, const char* pName)
{
    return pNode && pNode->type == XML_ELEMENT_NODE && xmlStrEqual(pNode->name, BAD_CAST pName);
}

Sarnic::Result Parse(const std::string& strXml, const char* pRoot,
                     const std::function<void(const CNode&)>& read)
{
    // Checked before parsing, which also keeps the size within the int that xmlReadMemory takes.
    if (strXml.size() > MaxDocumentSize)
        return Sarnic::Error::AnswerTooLarge;
    const std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> pDocument(
        xmlReadMemory(strXml.data(), static_cast<int>(strXml.size()), nullptr, nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
        xmlFreeDoc);
    // A document type could declare entities that grow without bounds when an attribute is read.
    if (!pDocument || pDocument->intSubset)
        return Sarnic::Error::BadAnswer;
    const xmlNode* pElement = xmlDocGetRootElement(pDocument.get());
    if (!IsElement(pElement, pRoot))
        return Sarnic::Error::BadAnswer;
    // Runs while pDocument still owns the tree, and not at all if a check above has failed.
    read(CNode(pElement));
    return Sarnic::Error::None;
}

} // namespace

std::optional<int> ParseNumber(const std::string& strText)
{
    int iNumber = 0;
    const char* pEnd = strText.data() + strText.size();
    const auto [pRead, error] = std::from_chars(strText.data(), pEnd, iNumber);
    // The whole text must be used up: "12" gives 12, while "12px", " 12", "+12" and an empty text
    // give none.
    if (error != std::errc() || pRead != pEnd)
        return std::nullopt;
    return iNumber;
}

CNode CNode::Child(const char* pName) const
{
    const std::vector<CNode> vcChildren = Children(pName);
    return vcChildren.empty() ? CNode(nullptr) : vcChildren.front();
}

std::vector<CNode> CNode::Children(const char* pName) const
{
    std::vector<CNode> vcChildren;
    // Looks at direct children only, in document order; the text and comments between them are
    // passed over.
    for (const xmlNode* pChild = m_pNode ? m_pNode->children : nullptr; pChild;
         pChild = pChild->next) {
        if (IsElement(pChild, pName))
            vcChildren.emplace_back(pChild);
    }
    return vcChildren;
}

std::string CNode::Text(const char* pAttribute) const
{
    if (!m_pNode || !xmlHasProp(m_pNode, BAD_CAST pAttribute))
        return {};
    xmlChar* pValue = xmlGetProp(m_pNode, BAD_CAST pAttribute);
    std::string strValue = pValue ? reinterpret_cast<const char*>(pValue) : "";
    // xmlGetProp returns an allocated copy, which has to be released here.
    xmlFree(pValue);
    return strValue;
}

bool CNode::Flag(const char* pAttribute) const
{
    return Text(pAttribute) == "true";
}

std::optional<int> CNode::Number(const char* pAttribute, int iLimit) const
{
    const std::optional<int> number = ParseNumber(Text(pAttribute));
    if (!number)
        return std::nullopt;
    // With a limit of 255, 300 becomes 255 and -5 becomes 0. A number too large for an int has
    // already failed to parse, so it gives none and not the limit.
    return std::clamp(*number, 0, iLimit);
}

std::optional<Range> CNode::Bounds(int iLimit) const
{
    const std::optional<int> lowest = Number("min", iLimit);
    const std::optional<int> highest = Number("max", iLimit);
    // One missing end makes the whole range unknown.
    if (!lowest || !highest)
        return std::nullopt;
    return Range{*lowest, *highest};
}

bool ReadDocument(const char* pName, int iLoginID, int iChannel, unsigned int& uError,
                  const std::function<void(const CNode&)>& read)
{
    const bool bRead = Sarnic::CallDevice({iLoginID}, [&](Sarnic::IDevice& device) {
        std::string strXml;
        const Sarnic::Result result = device.GetAbility(pName, iChannel, strXml);
        // The name asked for is also the root name that Parse insists on.
        return result == Sarnic::Error::None ? Parse(strXml, pName, read) : result;
    });
    uError = SARNIC_GetLastError();
    return bRead;
}

} // namespace Featrin
