/*
 * Builds the site from its JSON file and checks each entry against what has been read before it.
 * Load reads the file's bytes, and the constructor parses them and fills the parts in order of
 * dependence: devices, elements, groups, denied rights, event types, settings. ReadDevice,
 * ReadElement and ReadGroup make a checked object and leave adding it to the caller, so they also
 * serve single entries after loading. What does not fit is reported at the JSON node where it
 * stands.
 */
#include "host/site/Camera.h"
#include "host/site/Elements.h"
#include "host/site/Site.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

using namespace ovraclient;

namespace Host {

namespace {

constexpr Word<int> SpecialEventTypes[] = {{"none", EventType::None},
                                           {"dropped", EventType::Dropped}};

/// Far beyond any site that the host could start: a file of 20,000 groups takes 3 MiB.
constexpr qint64 MaxSiteFileSize = qint64(256) << 20;
// Reading in pieces keeps the size check in ReadSiteFile close behind the data.
constexpr qint64 ReadChunk = qint64(1) << 20;

// Takes the error as a value, because errno could change while the message is being put together.
QString DescribeFault(const QString& strFile, int iError)
{
    return QuoteInput(strFile) + ": " + qt_error_string(iError);
}

/// Refuses at once what is not a regular file, which might never end, or never begin, such as a
/// named pipe without a writer or a device.
QByteArray ReadSiteFile(const QString& strFile)
{
    const QByteArray path = QFile::encodeName(strFile);
    struct stat status = {};
    // Checked before opening, since merely opening a device can have effects of its own.
    if (::stat(path.constData(), &status) != 0)
        throw CInputError(DescribeFault(strFile, errno));
    if (!S_ISREG(status.st_mode))
        throw CInputError(QuoteInput(strFile) + ": not a regular file");
    // Without waiting, should a pipe have taken the file's place since.
    const int iHandle = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (iHandle < 0)
        throw CInputError(DescribeFault(strFile, errno));
    QFile file;
    // From here on the file object owns the handle, so the exceptions below close it too.
    file.open(iHandle, QIODevice::ReadOnly, QFile::AutoCloseHandle);
    // Looks at the opened file itself, as the path may have come to name something else after the
    // first check. It also refreshes the size that is used below.
    if (::fstat(iHandle, &status) != 0 || !S_ISREG(status.st_mode))
        throw CInputError(QuoteInput(strFile) + ": not a regular file");
    const auto refuseTooLarge = [&] {
        throw CInputError(QuoteInput(strFile)
                          + QString(": larger than %1 MiB").arg(MaxSiteFileSize >> 20));
    };
    // Refuses a file that is too large before any memory is reserved for it, which also keeps the
    // size within the int that reserve takes.
    if (status.st_size > MaxSiteFileSize)
        refuseTooLarge();
    // It may grow while it is read.
    QByteArray json;
    // With room for the reader to look past its end, it is read where it lies.
    json.reserve(static_cast<int>(status.st_size) + CJsonNode::ReadAhead);
    for (;;) {
        // Asks for at most one byte beyond the limit: that byte proves the file too large, and a
        // file of exactly 256 MiB still passes.
        const QByteArray chunk = file.read(std::min(ReadChunk, MaxSiteFileSize + 1 - json.size()));
        if (chunk.isEmpty())
            break;
        json += chunk;
        if (json.size() > MaxSiteFileSize)
            refuseTooLarge();
    }
    // An empty chunk means the end of the file or a failed read, and only the error state tells
    // them apart. Without this check a cut-off text would go on to the parser.
    if (file.error() != QFile::NoError)
        throw CInputError(QuoteInput(strFile) + ": " + file.errorString());
    return json;
}

void RefuseTaken(const CJsonNode& node, bool bTaken)
{
    if (bTaken)
        node.Fail("is taken already");
}

/// Alarms find their element by GUID, so a shared one would light the wrong hotspot.
void ClaimGUID(std::set<StrGUID>& setTaken, const CElement& element, const CJsonNode& node)
{
    const StrGUID strGUID = element.GetView().GetGUID();
    // Elements without a GUID may be many, so an empty one is neither refused nor remembered. For
    // others, insert both tests and claims in one step.
    RefuseTaken(node["guid"], !strGUID.empty() && !setTaken.insert(strGUID).second);
}

} // namespace

std::unique_ptr<CSite> CSite::Load(const QString& strFile)
{
    return std::make_unique<CSite>(ReadSiteFile(strFile), strFile);
}

CSite::CSite(const QByteArray& json, const QString& strFile)
{
    const CJsonNode root = CJsonNode::Parse(json, strFile);
    // Devices come first because MakeElement looks up the device of each element. Each is added
    // before the next is read, so that a repeated ID or GUID is found.
    for (const CJsonNode& device : root["devices"].ToList())
        m_devices.Add(ReadDevice(device));
    ReadElements(root);
    for (const CJsonNode& group : root["groups"].ToList())
        m_groups.AddGroup(ReadGroup(group));
    for (const CJsonNode& denied : root["denied"].ToList()) {
        // The lookup is made for its check alone: it reports a camera that the site lacks. Without
        // the key, ReadScope yields InvalidID and the right is denied for all cameras.
        if (denied["camera"].Exists())
            m_groups.Get(ElementKind::Camera, denied["camera"]);
        m_rights.Set(CRights::ReadScope(denied), false);
    }
    for (const CJsonNode& entry : root["eventTypes"].ToList()) {
        const int iAlarmType = ReadAlarmType(entry["alarm"]).iCode;
        // Without "event" the alarm type maps to itself, just as if it were not listed. A later
        // entry for the same alarm type replaces the earlier one.
        m_mapEventTypes[iAlarmType] = entry["event"].ToCode(SpecialEventTypes, iAlarmType);
    }
    m_settings.With([&](SettingsStruct& struSettings) { struSettings.Read(root["settings"]); });
    // Stays behind the reads above, as it is given no list of the keys that are known.
    root.RefuseUnknownKeys();
}

std::shared_ptr<CDevice> CSite::ReadDevice(const CJsonNode& node)
{
    auto pDevice = std::make_shared<CDevice>(node);
    RefuseTaken(node["id"], m_devices.Find(pDevice->GetID()));
    RefuseTaken(node["guid"], m_devices.GetDeviceByGUID(pDevice->GetDeviceStruct().strGUID));
    return pDevice;
}

std::shared_ptr<CElement> CSite::ReadElement(ElementKind enumKind, const CJsonNode& node)
{
    std::shared_ptr<CElement> pElement = MakeElement(enumKind, node);
    // Collects the GUIDs anew on each call, which suits a single entry; ReadElements keeps one set
    // for a whole list instead. GUIDs are compared within one kind, so a door and a camera may
    // share one.
    std::set<StrGUID> setGUIDs;
    for (const CElement* pOther : m_groups.GetElements(enumKind))
        setGUIDs.insert(pOther->GetView().GetGUID());
    ClaimGUID(setGUIDs, *pElement, node);
    return pElement;
}

std::shared_ptr<CElement> CSite::MakeElement(ElementKind enumKind, const CJsonNode& node)
{
    RefuseTaken(node["id"], m_groups.Find(enumKind, node["id"].ToID()));
    CDevice& device = m_devices.Get(node["device"]);
    switch (enumKind) {
    case ElementKind::Camera:
        return CCamera::Read(node, device, m_groups);
    case ElementKind::AlarmInput:
        return std::make_shared<CAlarmInput>(node, device);
    case ElementKind::Region:
        return std::make_shared<CRegion>(node, device);
    case ElementKind::Door:
        return std::make_shared<CDoor>(node, device);
    // Leaves the switch for the return below it, so that the function ends in a return for
    // whatever value it is given.
    case ElementKind::AlarmOutput:
        break;
    }
    return std::make_shared<CAlarmOutput>(node, device);
}

std::shared_ptr<CGroup> CSite::ReadGroup(const CJsonNode& node)
{
    const ID idGroup = node["id"].ToID();
    RefuseTaken(node["id"], m_groups.FindGroup(idGroup));
    auto pGroup = std::make_shared<CGroup>(idGroup, node["name"].ToName());
    for (const ElementKindInfo& kind : ElementKinds) {
        for (const CJsonNode& member : node[kind.pListKey].ToList()) {
            // Get reports a member that the site lacks, so elements must be added before groups
            // are read. An element may be in several groups, but just once in each.
            const ID idElement = m_groups.Get(kind.enumKind, member).GetView().GetID();
            if (!pGroup->Insert(kind.enumKind, idElement))
                member.Fail("is listed twice");
        }
    }
    return pGroup;
}

void CSite::ReadElements(const CJsonNode& root)
{
    // Two passes, because elements may refer to ones that stand later: a camera names a door, and
    // a linkage names cameras. The first pass adds them all, the second checks the references.
    for (const ElementKindInfo& kind : ElementKinds) {
        std::set<StrGUID> setGUIDs;
        for (const CJsonNode& node : root[kind.pListKey].ToList()) {
            std::shared_ptr<CElement> pElement = MakeElement(kind.enumKind, node);
            ClaimGUID(setGUIDs, *pElement, node);
            m_groups.AddElement(std::move(pElement));
        }
    }
    for (const ElementKindInfo& kind : ElementKinds) {
        for (const CJsonNode& node : root[kind.pListKey].ToList())
            CheckReferences(kind.enumKind, node);
    }
}

void CSite::CheckReferences(ElementKind enumKind, const CJsonNode& element) const
{
    // The elements found here are not kept; Get is called so that an unknown ID is reported at its
    // own place in the file.
    if (enumKind == ElementKind::Camera && element["door"].Exists())
        m_groups.Get(ElementKind::Door, element["door"]);
    for (const CJsonNode& linkage : element["linkages"].ToList()) {
        for (const CJsonNode& camera : linkage["cameras"].ToList())
            m_groups.Get(ElementKind::Camera, camera);
    }
}

} // namespace Host
