/*
 * Keeps a camera's PTZ state in memory: the on/off states as separate atomics, and the preset
 * names in a guarded map that is reached only through `With`.
 */
#pragma once

#include "host/site/Guarded.h"
#include "ovraclient/Camera.h"

#include <atomic>
#include <map>

namespace Host {

class CPtzState : public ovraclient::IPtzState
{
public:
    void SetLightOn(bool bOn) override { m_bLight = bOn; }
    bool IsLightOn() const override { return m_bLight; }
    void SetWiperOn(bool bOn) override { m_bWiper = bOn; }
    bool IsWiperOn() const override { return m_bWiper; }
    void SetAutoPanOn(bool bOn) override { m_bAutoPan = bOn; }
    bool IsAutoPanOn() const override { return m_bAutoPan; }
    void SetPatternRecording(bool bRecording) override { m_bPatternRecording = bRecording; }
    bool IsPatternRecording() const override { return m_bPatternRecording; }
    void SetPatternRunning(bool bRunning) override { m_bPatternRunning = bRunning; }
    bool IsPatternRunning() const override { return m_bPatternRunning; }
    void SetPatrolRunning(bool bRunning) override { m_bPatrolRunning = bRunning; }
    bool IsPatrolRunning() const override { return m_bPatrolRunning; }

    std::string GetPresetName(int iPreset) const override
    {
        // The lambda returns a copy of the name, so no reference into the map leaves `With`.
        // `find` adds no entry for an unknown preset, which reads as an empty name.
        return m_presetNames.With([&](const auto& mapNames) {
            const auto it = mapNames.find(iPreset);
            return it == mapNames.end() ? std::string() : it->second;
        });
    }

    void SetPresetName(const std::string& strName, int iPreset) override
    {
        // Replaces an earlier name of the same preset. An empty name is stored too, but reads the
        // same as none.
        m_presetNames.With([&](auto& mapNames) { mapNames[iPreset] = strName; });
    }

private:
    // Each flag is atomic by itself only: setting one changes no other, and a caller that reads
    // two may see a change between them.
    std::atomic<bool> m_bLight = false;
    std::atomic<bool> m_bWiper = false;
    std::atomic<bool> m_bAutoPan = false;
    std::atomic<bool> m_bPatternRecording = false;
    std::atomic<bool> m_bPatternRunning = false;
    std::atomic<bool> m_bPatrolRunning = false;
    CGuarded<std::map<int, std::string>> m_presetNames;
};

} // namespace Host
