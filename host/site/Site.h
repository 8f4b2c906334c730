#pragma once

#include "host/site/Alarms.h"
#include "host/site/DeviceManager.h"
#include "host/site/GroupManager.h"
#include "host/site/Rights.h"
#include "host/site/Settings.h"
#include "ovraclient/Client.h"

namespace Host {

/// The surveillance system that the host stands for. It is made in the GUI thread; after that any
/// thread may use it. Changes last for the run: the site file is never written.
class CSite : public ovraclient::IClient, private ovraclient::IPersonelManager
{
public:
    /// Both throw `CInputError`. `strFile` names the text in errors and anchors its relative paths;
    /// `Load` takes only a regular file, of at most 256 MiB.
    static std::unique_ptr<CSite> Load(const QString& strFile);
    CSite(const QByteArray& json, const QString& strFile);
    virtual ~CSite();

    CDeviceManager& Devices() { return m_devices; }
    CGroupManager& Groups() { return m_groups; }
    CSettings& Settings() { return m_settings; }
    CRights& Rights() { return m_rights; }
    CAlarms& Alarms() { return m_alarms; }

    /// These read one entry of the site file, check it against the site and add nothing yet.
    std::shared_ptr<CDevice> ReadDevice(const CJsonNode& node);
    std::shared_ptr<CElement> ReadElement(ElementKind enumKind, const CJsonNode& node);
    std::shared_ptr<CGroup> ReadGroup(const CJsonNode& node);

    ovraclient::IGroupManager* GetGroupManager() override { return &m_groups; }
    ovraclient::IDeviceManager* GetDeviceManager() override { return &m_devices; }
    ovraclient::ISystemConfig* GetSystemConfig() override { return &m_settings; }
    ovraclient::IToolbarConfig* GetToolbarConfig() override;
    ovraclient::IPersonelManager* GetPersonelManager() override;
    bool HasRight(ovraclient::Right enumRight, ID idCamera) const override;
    int CountDevices(int iDeviceType) const override;
    int AlarmTypeToEventType(ovraclient::Alarm::AlarmType enumType) const override;
    std::vector<ovraclient::IRegion*> FindRegions(const ovraclient::StrGUID& strDevice,
                                                  int iDeviceType, int iRegionNo) override;
    ovraclient::IDoor* FindDoor(const ovraclient::StrGUID& strDevice, int iDeviceType,
                                int iDoorNo) override;
    bool ControlDoor(ID idDoor, ovraclient::DoorCommand enumCommand, bool bOpen) override;

private:
    std::shared_ptr<CElement> MakeElement(ElementKind enumKind, const CJsonNode& node);
    void ReadElements(const CJsonNode& root);
    void CheckReferences(ElementKind enumKind, const CJsonNode& element) const;
    bool QueryCardRecords(const std::string& strDoorID,
                          std::vector<ovraclient::CardRecordStruct>& vcRecords) const override;

    CDeviceManager m_devices;
    CGroupManager m_groups;
    CSettings m_settings;
    CRights m_rights;
    CAlarms m_alarms;
    /// An alarm type that is not listed is its own event type.
    std::map<int, int> m_mapEventTypes;
};

} // namespace Host
