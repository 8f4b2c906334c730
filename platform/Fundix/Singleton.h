#pragma once

#include "Fundix/Noncopyable.h"

namespace Fundix {

/// The one `T` of the process: made on first use from any thread, destroyed at exit in the reverse
/// order of making.
///
/// The plug-in hides its symbols and would get an instance of its own. A platform class therefore
/// declares `extern template class Fundix::CSingleton<T>;` in its header and instantiates the
/// template in its source file.
template <class T>
class CSingleton : public CNoncopyable
{
public:
    static T* Instance();
};

template <class T>
T* CSingleton<T>::Instance()
{
    static T s_instance;
    return &s_instance;
}

} // namespace Fundix
