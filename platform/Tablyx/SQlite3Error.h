#pragma once

#include <stdexcept>

namespace Tablyx {

/// What every failing operation of the library throws; `what` is SQLite's own message.
class CSQlite3Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace Tablyx
