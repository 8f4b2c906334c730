#pragma once

#include <cstddef>
#include <utility>

namespace Cartolane {

/// A strong reference to a map or an element; the last one deletes the object. A null one is the
/// "none" of every look-up.
template <class T>
class CRefPtr
{
public:
    CRefPtr() = default;
    CRefPtr(std::nullptr_t) {}
    explicit CRefPtr(T* pObject) : m_pObject(pObject)
    {
        if (m_pObject)
            m_pObject->AddRef();
    }
    CRefPtr(const CRefPtr& other) : CRefPtr(other.m_pObject) {}
    CRefPtr(CRefPtr&& other) noexcept : m_pObject(std::exchange(other.m_pObject, nullptr)) {}
    template <class Derived, class = decltype(std::declval<T*&>() = std::declval<Derived*>())>
    CRefPtr(const CRefPtr<Derived>& other) : CRefPtr(other.Get())
    {}

    ~CRefPtr()
    {
        if (m_pObject)
            Drop(m_pObject);
    }

    CRefPtr& operator=(CRefPtr other) noexcept
    {
        std::swap(m_pObject, other.m_pObject);
        return *this;
    }

    T* Get() const { return m_pObject; }
    T* operator->() const { return m_pObject; }
    T& operator*() const { return *m_pObject; }
    explicit operator bool() const { return m_pObject != nullptr; }

    /// For an object that is known to be a `Derived`.
    template <class Derived>
    CRefPtr<Derived> As() const
    {
        return CRefPtr<Derived>(static_cast<Derived*>(m_pObject));
    }

private:
    // Inlined, two releases in a row look like a use after free to the compiler.
    [[gnu::noinline]] static void Drop(T* pObject)
    {
        if (pObject->Release())
            delete pObject;
    }

    T* m_pObject = nullptr;
};

} // namespace Cartolane
