#include "Cartolane/Cartolane.h"

#include "Cartolane/PluginContext.h"
#include "Cartolane/data/AbstractDBOperation.h"
#include "Cartolane/data/DBCheckImpl.h"
#include "Cartolane/data/EmapMgr.h"
#include "Fundix/Log.h"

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

    CPluginContext::Instance()->SetHostClient(m_pHostClient);
    CEmapMgr::Instance()->Init();
    m_pDBOperation = std::make_unique<CAbstractDBOperation>();
    return true;
}

void CCartolane::UninitPlugin()
{
    Q_ASSERT(CalledOnValidThread());
    m_pDBOperation.reset();
    CEmapMgr::Instance()->Uninit();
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
