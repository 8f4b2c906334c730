/*
 * Loads the plug-in library and starts it, then makes and destroys its UI on request. The host's
 * groups are handed over before the plug-in is initialised, and the UI is destroyed before the
 * plug-in is shut down.
 */
#include "host/app/Plugin.h"

#include "Fundix/Log.h"
#include "host/site/JsonNode.h"

#include <QCoreApplication>
#include <QPluginLoader>

using namespace ovraclient;

namespace Host {

CPlugin::CPlugin(IGroupManager* pGroups)
{
    QPluginLoader loader(QCoreApplication::applicationDirPath() + "/libCartolane.so");
    m_pObject.reset(loader.instance());
    if (!m_pObject)
        throw CInputError("cannot load the plug-in: " + loader.errorString());
    m_pApi = qobject_cast<IClientAppPluginAPI*>(m_pObject.get());
    if (!m_pApi)
        throw CInputError(loader.fileName() + ": not a plug-in of this client");

    m_pApi->SetHostClient(pGroups);
    if (!m_pApi->InitPlugin()) {
        // Thrown from the constructor, so `~CPlugin` does not run and `UninitPlugin` is not called
        // for a plug-in that never started.
        throw CInputError("the plug-in did not start; see "
                          + QString::fromStdString(Fundix::details::CLog::GetFilePath()));
    }
    m_pDBOperation = m_pApi->GetDBOperation();
}

CPlugin::~CPlugin()
{
    DestroyUI();
    m_pApi->UninitPlugin();
}

void CPlugin::CreateUI()
{
    m_pApi->CreateAppUI();
    if (IAbstractWidget* pPage = GetPage())
        pPage->CreatePage();
}

void CPlugin::DestroyUI()
{
    // The previews are closed while the page still exists; without a page this step is skipped.
    if (IAbstractWidget* pPage = GetPage())
        pPage->ClosePreviewsOnExit();
    m_pApi->DestroyAppUI();
    // After the event loop has ended, nobody else would delete what the page left for later.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

IAbstractWidget* CPlugin::GetPage() const
{
    IAbstractAppUI* pUI = m_pApi->GetAppUI();
    return pUI ? pUI->GetUIInterface() : nullptr;
}

} // namespace Host
