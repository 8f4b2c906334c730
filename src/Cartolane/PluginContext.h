#pragma once

#include "Fundix/Singleton.h"

#include <atomic>

namespace ovraclient {
class IGroupManager;
}

namespace Cartolane {

/// The pointers that the host has handed to the plug-in; each is null until it is set.
class CPluginContext : public Fundix::CSingleton<CPluginContext>
{
public:
    void SetHostClient(ovraclient::IGroupManager* pHostClient) { m_pHostClient = pHostClient; }
    ovraclient::IGroupManager* GetHostClient() const { return m_pHostClient; }

    void SetHostAuxInterface1(void* pInterface) { m_pAuxInterface1 = pInterface; }
    void* GetHostAuxInterface1() const { return m_pAuxInterface1; }

    void SetHostAuxInterface2(void* pInterface) { m_pAuxInterface2 = pInterface; }
    void* GetHostAuxInterface2() const { return m_pAuxInterface2; }

private:
    std::atomic<ovraclient::IGroupManager*> m_pHostClient{nullptr};
    void* m_pAuxInterface1 = nullptr;
    void* m_pAuxInterface2 = nullptr;
};

} // namespace Cartolane
