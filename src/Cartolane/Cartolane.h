#pragma once

#include "Fundix/NonThreadSafe.h"
#include "ovraclient/Plugin.h"

#include <QObject>

#include <memory>

namespace Cartolane {

// `qt_metacast` knows a base class by the name that it is listed under.
using ovraclient::IClientAppPluginAPI;

/// The plug-in object: what the host gets from `QPluginLoader`.
class CCartolane : public QObject, public IClientAppPluginAPI, private Fundix::CNonThreadSafe
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Cartolane")
    Q_INTERFACES(ovraclient::IClientAppPluginAPI)

public:
    std::string GetPluginName() const override;
    void SetHostClient(ovraclient::IGroupManager* pHostClient) override;
    void SetHostAuxInterface1(void* pInterface) override;
    void SetHostAuxInterface2(void* pInterface) override;
    void SetHostOption1(std::uint32_t) override {}
    void SetHostOption2(std::uint32_t) override {}
    void SetHostOption3(std::uint32_t) override {}
    void SetHostOption4(std::uint32_t) override {}
    void SetHostOption5(std::uint32_t) override {}
    void SetHostOption6(std::uint32_t) override {}
    void SetHostOption7(std::uint32_t) override {}
    void SetHostOption8(std::uint32_t) override {}

    /// Null unless the plug-in is initialised.
    ovraclient::IAbstractDBOperation* GetDBOperation() override;
    /// False, with a fatal log record and nothing else done, when the database fails its check.
    bool InitPlugin() override;
    void UninitPlugin() override;

    /// An interface made earlier is left alive: the host may still hold its page.
    void CreateAppUI() override;
    void DestroyAppUI() override;
    ovraclient::IAbstractAppUI* GetAppUI() override { return m_pAppUI; }

private:
    bool InitDatabase() const;

    ovraclient::IGroupManager* m_pHostClient = nullptr;
    ovraclient::IAbstractAppUI* m_pAppUI = nullptr;
    std::unique_ptr<ovraclient::IAbstractDBOperation> m_pDBOperation;
};

} // namespace Cartolane
