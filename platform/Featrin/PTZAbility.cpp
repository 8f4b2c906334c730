/*
 * Fills a PTZAbility record from the device's Ptz document. GetPTZAbility gives ReadDocument a
 * callback that walks the root's children and turns them into plain values while the parsed tree
 * still exists. The callback runs only after a successful parse, so until then the record is
 * untouched.
 */
#include "Featrin/PTZAbility.h"

#include "Featrin/Document.h"
#include "Featrin/Node.h"

namespace Featrin {

namespace {

// Limits that numbers are clamped to: 300 becomes 255 under this one and stays 300 under the next.
constexpr int ByteLimit = 0xFF;
constexpr int WordLimit = 0xFFFF;

Preset ReadPreset(const CNode& node)
{
    Preset preset;
    // The element's mere presence counts as support, whatever its attributes say.
    preset.bSupport = bool(node);
    preset.maxPresetNo = node.Number("max", WordLimit);
    preset.bKeepsNames = node.Flag("names");
    preset.iMaxNameLength = node.Number("nameLength", ByteLimit).value_or(0);
    // An element without usable entries gives an empty list, while a missing one leaves the
    // optional unset.
    if (const CNode reserved = node.Child("Reserved"))
        preset.reservedPresets = OptElement<int>(reserved.Get()).vcOptions;
    return preset;
}

Patrol ReadPatrol(const CNode& node)
{
    Patrol patrol;
    patrol.routes = node.Child("Route").Bounds(ByteLimit);
    patrol.maxPoints = node.Number("points", WordLimit);
    patrol.dwell = node.Child("Dwell").Bounds(WordLimit);
    patrol.defaultDwell = node.Child("Dwell").Number("default", WordLimit);
    patrol.speed = node.Child("Speed").Bounds(ByteLimit);
    patrol.defaultSpeed = node.Child("Speed").Number("default", ByteLimit);
    return patrol;
}

} // namespace

bool PTZAbility::GetPTZAbility(PTZAbility& ability, unsigned int& uError, int iLoginID,
                               int iChannel)
{
    return ReadDocument(Document::Ptz, iLoginID, iChannel, uError, [&](const CNode& root) {
        const CNode pattern = root.Child("Pattern");
        ability.struPreset = ReadPreset(root.Child("Preset"));
        ability.struPatrol = ReadPatrol(root.Child("Patrol"));
        // A missing element is fine here: Bounds gives none, and OptElement accepts the null node.
        ability.struPattern = {pattern.Bounds(ByteLimit), OptElement<std::string>(pattern.Get())};
        ability.struWiperStatus = OptElement<std::string>(root.Child("WiperStatus").Get());
    });
}

} // namespace Featrin
