#pragma once

#include "Sarnic/SarnicSDK.h"

#include <condition_variable>
#include <mutex>
#include <thread>

namespace Sarnic {

/// Streams one channel's manual thermometry rules to a callback, from a thread of its own.
class CThermometryLink
{
public:
    CThermometryLink(int iLoginID, int iChannel, SARNIC_REMOTE_CONFIG_CALLBACK callback,
                     void* pUserData);
    ~CThermometryLink();

    /// Sends the rules again now, if they are this link's.
    void OnRulesChanged(int iLoginID, int iChannel);
    /// Waits for a batch that is being delivered.
    void Close();

private:
    void Run();
    void DeliverRules() const;

    const int m_iLoginID;
    const int m_iChannel;
    const SARNIC_REMOTE_CONFIG_CALLBACK m_callback;
    void* const m_pUserData;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_bChanged = true;
    bool m_bClosed = false;
    std::thread m_thread;
};

} // namespace Sarnic
