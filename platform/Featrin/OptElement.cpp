/*
 * Turns the comma-separated attributes "opt" and "attri" of an XML element into lists, with the
 * Append overload for the element type deciding what becomes of each word.
 */
#include "Featrin/OptElement.h"

#include "Featrin/Node.h"

#include <sstream>

namespace Featrin {

namespace {

void Append(std::vector<std::string>& vcList, const std::string& strWord)
{
    vcList.push_back(strWord);
}

void Append(std::vector<int>& vcList, const std::string& strWord)
{
    if (const std::optional<int> number = ParseNumber(strWord))
        vcList.push_back(*number);
}

template <class T>
std::vector<T> Split(const std::string& strText)
{
    std::vector<T> vcList;
    std::istringstream pieces(strText);
    for (std::string strPiece; std::getline(pieces, strPiece, ',');) {
        if (strPiece.empty())
            continue;
        std::string strWord;
        // Reading with >> skips leading blanks and stops at the next one, so " a b" gives "a".
        std::istringstream(strPiece) >> strWord;
        Append(vcList, strWord);
    }
    return vcList;
}

} // namespace

template <class T>
OptElement<T>::OptElement(const _xmlNode* pNode)
    : vcOptions(Split<T>(CNode(pNode).Text("opt"))),
      vcAttributes(Split<T>(CNode(pNode).Text("attri")))
{
    bPresent = !vcOptions.empty() || !vcAttributes.empty();
}

// The constructor is defined in this file alone, so a further T needs its own instantiation here
// to link.
template struct OptElement<std::string>;
template struct OptElement<int>;

} // namespace Featrin
