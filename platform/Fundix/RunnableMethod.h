#pragma once

#include "Fundix/Task.h"
#include "Fundix/WeakReference.h"

#include <memory>
#include <utility>

namespace Fundix {

/// Makes tasks that call a member of one `T`, and do nothing once the factory is gone. An object
/// that dies on another thread than its tasks run on waits until `HasPendingTasks` is false.
template <class T>
class CScopedRunnableMethodFactory
{
public:
    explicit CScopedRunnableMethodFactory(T* pObject) : m_pObject(pObject) {}

    template <class Param>
    std::unique_ptr<CCancelableTask> NewRunnableMethod(void (T::*pMethod)(const Param&),
                                                       const Param& param) const
    {
        return std::make_unique<RunnableMethod<Param>>(m_owner.GetRef(), m_pObject, pMethod, param);
    }

    bool HasPendingTasks() const { return m_owner.HasRefs(); }

private:
    template <class Param>
    class RunnableMethod : public CCancelableTask
    {
    public:
        using Method = void (T::*)(const Param&);

        RunnableMethod(details::CWeakReference reference, T* pObject, Method pMethod, Param param)
            : m_reference(std::move(reference)),
              m_pObject(pObject),
              m_pMethod(pMethod),
              m_param(std::move(param))
        {}

        void Run() override
        {
            if (m_reference.IsValid())
                (m_pObject->*m_pMethod)(m_param);
        }

        void Cancel() override { m_reference = {}; }

    private:
        details::CWeakReference m_reference;
        T* m_pObject;
        Method m_pMethod;
        Param m_param;
    };

    details::CWeakReferenceOwner m_owner;
    T* m_pObject;
};

} // namespace Fundix
