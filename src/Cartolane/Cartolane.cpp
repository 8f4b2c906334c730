/*
 * Carries the host's calls into the plug-in's singletons and owns what the host asks back for.
 * SetHostClient only stores its pointer; InitPlugin passes it on to CPluginContext once the
 * database has been checked, so the host has to set it first. UninitPlugin drops the database
 * operation and resets the alarm listeners, the picture loader and the map manager. The interface
 * has a separate life: CreateAppUI and DestroyAppUI touch none of that.
 */
#include "Cartolane/Cartolane.h"

#include "Cartolane/PluginContext.h"
#include "Cartolane/data/AbstractDBOperation.h"
#include "Cartolane/data/DBCheckImpl.h"
#include "Cartolane/data/EmapMgr.h"
#include "Cartolane/ui/alarm/AlarmPictureLoader.h"
#include "Cartolane/ui/alarm/HotspotAlarmListener.h"
#include "Cartolane/ui/alarm/HotzoneAlarmListener.h"
#include "Cartolane/ui/page/EmapInfo.h"
#include "Cartolane/ui/page/EmapUI.h"
#include "Fundix/Log.h"
#include "Strativa/PublicClientController.h"

#include <utility>

namespace Cartolane {

namespace {
constexpr char PluginName[] = "Cartolane";
}

std::string CCartolane::GetPluginName() const
{
    return PluginName;
}

void CCartolane::SetHostClient(ovraclient::IGroupManager* pHostClient)
{
    m_pHostClient = pHostClient;
}

void CCartolane::SetHostAuxInterface1(void* pInterface)
{
    CPluginContext::Instance()->SetHostAuxInterface1(pInterface);
}

void CCartolane::SetHostAuxInterface2(void* pInterface)
{
    CPluginContext::Instance()->SetHostAuxInterface2(pInterface);
}

ovraclient::IAbstractDBOperation* CCartolane::GetDBOperation()
{
    return m_pDBOperation.get();
}

bool CCartolane::InitPlugin()
{
    Q_ASSERT(CalledOnValidThread());
    if (!InitDatabase())
        return false;

    // The import rule for groups reads the host from this context to put a group's name into its
    // message.
    CPluginContext::Instance()->SetHostClient(m_pHostClient);
    CEmapMgr::Instance()->Init();
    m_pDBOperation = std::make_unique<CAbstractDBOperation>();
    Strativa::ClientController()->SetEmapInfo(new CEmapInfo);
    return true;
}

void CCartolane::UninitPlugin()
{
    Q_ASSERT(CalledOnValidThread());
    // The cast gives null for no service as well as for one of another type, and both are then
    // left alone.
    m_pDBOperation.reset();
    // The map service stays with the host, but must not hold on to the unloaded maps.
    if (auto* pEmapInfo = dynamic_cast<CEmapInfo*>(Strativa::ClientController()->GetEmapInfo()))
        pEmapInfo->ReleaseModel();
    CHotspotAlarmListener::Instance()->Reset();
    CHotzoneAlarmListener::Instance()->Reset();
    CAlarmPictureLoader::Instance()->Reset();
    CEmapMgr::Instance()->Uninit();
}

void CCartolane::CreateAppUI()
{
    m_pAppUI = new CEmapUI(m_pHostClient);
}

void CCartolane::DestroyAppUI()
{
    // The member is cleared before the destructor runs, so GetAppUI never hands out a
    // half-destroyed interface, and a second call deletes null, which does nothing.
    delete std::exchange(m_pAppUI, nullptr);
}

bool CCartolane::InitDatabase() const
{
    Strativa::CDBCheckOperation operation(std::make_unique<CDBCheckImpl>());
    if (operation.Exec() == Strativa::CDBCheckOperation::Succeeded)
        return true;

    FUNDIX_LOG_FATAL(PluginName, "InitDatabase error, msg: "
                                     + operation.GetCheck().GetErrorText().toStdString());
    return false;
}

} // namespace Cartolane
