#pragma once

#include "Fundix/Singleton.h"

namespace Tesselkit {

/// The one `T` of the user interface, made on first use under a lock of its own, so that one
/// singleton's constructor may ask for another. It is destroyed at exit, after the application
/// object: it must own no widget by then.
///
/// See `Fundix::CSingleton` for singletons that host and plug-in share.
template <class T>
class CUiSingleton : public Fundix::CNoncopyable
{
public:
    static T* Instance();
};

template <class T>
T* CUiSingleton<T>::Instance()
{
    static T s_instance;
    return &s_instance;
}

/// The same for a class that does not derive from its singleton.
template <class T>
using CObjectSingleton = CUiSingleton<T>;

} // namespace Tesselkit
