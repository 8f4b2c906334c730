/*
 * Supplies one fixed site as JSON: devices, the elements attached to them, and groups that gather
 * the elements. Ids count within a kind, so camera 1 and output 1 are unrelated, and references go
 * by id: an element names its device, a linkage its cameras, a group its members. Each element
 * stands in exactly one group.
 */
#include "support/SiteFixture.h"

namespace Test {

// GUIDs are "device-1", "camera-1", "input-1" and so on; an element's number is its id.
QByteArray DefaultSite()
{
    // A new number has to be followed through the text: camera 2 is named by region 1, door 1 and
    // group 1. Some entries are special cases, such as device 4 with an empty GUID and the group
    // Annex without members.
    return R"({
"devices": [
    {"id": 1, "name": "Recorder", "user": "operator", "password": "${TEST_PASSWORD}"},
    {"id": 2, "name": "Alarm panel", "type": "alarm-host"},
    {"id": 3, "name": "Door controller", "type": "access-controller"},
    {"id": 4, "name": "Old encoder", "guid": ""},
    {"id": 5, "name": "Cloud account", "type": "cloud"}
],
"cameras": [
    {"id": 1, "name": "Gate", "device": 1},
    {"id": 2, "name": "Lobby", "device": 1, "door": 1},
    {"id": 3, "name": "Yard", "device": 1},
    {"id": 4, "name": "Dock", "device": 1},
    {"id": 5, "name": "Cellar", "device": 4},
    {"id": 6, "name": "Cabin", "device": 5, "kind": "cloud", "encryptionKey": "${TEST_STREAM_KEY}"}
],
"inputs": [
    {"id": 1, "name": "Fence", "device": 1, "linkages": [{"cameras": [1]}]},
    {"id": 2, "name": "Smoke", "device": 2, "zone": true},
    {"id": 3, "name": "Flood", "device": 1}
],
"regions": [
    {"id": 1, "name": "Perimeter", "device": 2, "linkages": [{"cameras": [1, 2, 3]}]},
    {"id": 2, "name": "Vault", "device": 2},
    {"id": 3, "name": "Store", "device": 2}
],
"doors": [
    {"id": 1, "name": "Entrance", "device": 3, "linkages": [{"cameras": [2]}],
     "cards": [{"holder": "Ada Brook", "card": "1001", "time": 1700000000}]},
    {"id": 2, "name": "Archive", "device": 3},
    {"id": 3, "name": "Shutter", "device": 3}
],
"outputs": [
    {"id": 1, "name": "Siren", "device": 1},
    {"id": 2, "name": "Horn", "device": 2},
    {"id": 3, "name": "Beacon", "device": 1}
],
"groups": [
    {"id": 1, "name": "Office", "cameras": [1, 2, 3], "inputs": [1, 2], "regions": [1, 2],
     "doors": [1, 2], "outputs": [1, 2]},
    {"id": 2, "name": "Warehouse", "cameras": [4, 5, 6], "inputs": [3], "regions": [3],
     "doors": [3], "outputs": [3]},
    {"id": 3, "name": "Annex"}
]
})";
}

} // namespace Test
