#include "Sarnic/ThermometryLink.h"

#include "Sarnic/Device.h"

namespace Sarnic {

namespace {
constexpr std::chrono::seconds MeasuringPeriod{1};
}

CThermometryLink::CThermometryLink(int iLoginID, int iChannel,
                                   SARNIC_REMOTE_CONFIG_CALLBACK callback, void* pUserData)
    : m_iLoginID(iLoginID),
      m_iChannel(iChannel),
      m_callback(callback),
      m_pUserData(pUserData),
      m_thread(&CThermometryLink::Run, this)
{}

CThermometryLink::~CThermometryLink()
{
    Close();
}

void CThermometryLink::OnRulesChanged(int iLoginID, int iChannel)
{
    if (iLoginID != m_iLoginID || iChannel != m_iChannel)
        return;
    const std::lock_guard lock(m_mutex);
    m_bChanged = true;
    m_wake.notify_one();
}

void CThermometryLink::Close()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bClosed = true;
        m_wake.notify_one();
    }
    if (m_thread.joinable())
        m_thread.join();
}

void CThermometryLink::Run()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        m_wake.wait_for(lock, MeasuringPeriod, [this] { return m_bChanged || m_bClosed; });
        if (m_bClosed)
            return;
        m_bChanged = false;
        lock.unlock();
        DeliverRules();
        lock.lock();
    }
}

void CThermometryLink::DeliverRules() const
{
    using Rule = SARNIC_MANUAL_THERMOMETRY;
    std::vector<Rule> vcRules;
    if (!CallDevice({m_iLoginID}, [&](IDevice& device) {
            return device.GetThermometryRules(m_iChannel, vcRules);
        }))
        return;
    if (vcRules.empty())
        vcRules.push_back({});
    for (Rule& rule : vcRules) {
        rule.uSize = sizeof rule;
        rule.uChannel = m_iChannel;
        rule.byBatchStatus = &rule == &vcRules.back() ? Rule::LastOfBatch : Rule::MoreFollow;
        m_callback(CallbackData, &rule, sizeof rule, m_pUserData);
    }
}

} // namespace Sarnic
