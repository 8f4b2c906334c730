#include "Fundix/GuidUtil.h"

#include <boost/algorithm/hex.hpp>
#include <boost/uuid/random_generator.hpp>

#include <iterator>

namespace Fundix::GuidUtil {

std::string CreateGuid()
{
    const boost::uuids::uuid guid = boost::uuids::random_generator()();
    std::string strText;
    boost::algorithm::hex(guid.begin(), guid.end(), std::back_inserter(strText));
    return strText;
}

} // namespace Fundix::GuidUtil
