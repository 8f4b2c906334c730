#include "Cartolane/data/Entity.h"

#include "Fundix/MessageLoopForNotify.h"

namespace Cartolane {

namespace {

/// Holds a deleted entity until it is the last holder.
class CDestroyEntityTask : public Fundix::CDelayTask
{
public:
    explicit CDestroyEntityTask(CEntity* pEntity) : m_pEntity(pEntity) {}
    void Run() override { m_bStillDelay = !m_pEntity->HasOneRef(); }

private:
    CRefPtr<CEntity> m_pEntity;
};

} // namespace

void CEntity::DestroyLater()
{
    m_bAlive = false;
    Fundix::CMessageLoopForNotify::Instance()->PostDelayTask(
        std::make_unique<CDestroyEntityTask>(this));
}

} // namespace Cartolane
