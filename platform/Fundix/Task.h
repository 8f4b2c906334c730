#pragma once

#include "Fundix/Noncopyable.h"

namespace Fundix {

/// Work for a message loop.
class CTask : public CNoncopyable
{
public:
    virtual ~CTask() = default;
    virtual void Run() = 0;
};

class CCancelableTask : public CTask
{
public:
    /// Makes `Run` do nothing.
    virtual void Cancel() = 0;
};

/// A task that the loop runs again and again, until a run clears `m_bStillDelay`.
class CDelayTask : public CTask
{
public:
    virtual bool IsStillDelay() const { return m_bStillDelay; }

protected:
    bool m_bStillDelay = true;
};

} // namespace Fundix
