#pragma once

#include <thread>

namespace Fundix {

/// Base of an object that is used only on the thread that made it.
class CNonThreadSafe
{
protected:
    bool CalledOnValidThread() const { return m_thread == std::this_thread::get_id(); }

private:
    std::thread::id m_thread = std::this_thread::get_id();
};

} // namespace Fundix
