#pragma once

#include "ovraclient/Plugin.h"

#include <memory>

namespace Host {

/// The plug-in library beside the program, taken through its calls in the order that it expects.
/// The library is never unloaded.
class CPlugin
{
public:
    /// Loads and initialises it; throws `CInputError`.
    explicit CPlugin(ovraclient::IGroupManager* pGroups);
    ~CPlugin();

    void CreateUI();
    /// Deletes the page; call it before the page's window goes.
    void DestroyUI();

    /// Null while there is no UI.
    ovraclient::IAbstractWidget* GetPage() const;
    /// The one that the plug-in made when it started; it lives until the plug-in ends.
    ovraclient::IAbstractDBOperation* GetDBOperation() const { return m_pDBOperation; }

private:
    std::unique_ptr<QObject> m_pObject;
    ovraclient::IClientAppPluginAPI* m_pApi = nullptr;
    ovraclient::IAbstractDBOperation* m_pDBOperation = nullptr;
};

} // namespace Host
