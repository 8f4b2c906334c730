/*
 * Base class that bars copying, and so implicit moving, of whatever derives from it.
 */
#pragma once

namespace Fundix {

class CNoncopyable
{
public:
    CNoncopyable(const CNoncopyable&) = delete;
    CNoncopyable& operator=(const CNoncopyable&) = delete;

protected:
    CNoncopyable() = default;
    ~CNoncopyable() = default;
};

} // namespace Fundix
