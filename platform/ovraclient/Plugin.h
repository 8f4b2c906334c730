#pragma once

#include <QString>
#include <QtPlugin>

#include <cstdint>
#include <string>
#include <vector>

class QPixmap;
class QWidget;

// What a plug-in implements. The client calls all of it in its GUI thread.
namespace ovraclient {

class IGroupManager;

class IAbstractDBOperation
{
public:
    virtual ~IAbstractDBOperation() = default;

    /// Takes over the data in a database file of an older client.
    virtual bool ImportDatabase(const QString& strFilePath) = 0;
    virtual void GetDatabaseNames(std::vector<std::string>& vcNames) const = 0;
};

/// The map service, by which the client has an element shown on its map.
class IEmap
{
public:
    /// What is added to an alarm input's id to tell it from a door.
    static constexpr unsigned int AlarmInputOffset = 100000;

    virtual ~IEmap() = default;

    /// `nNo` is a region's number on the device or, with `bAlarmInOrDoor`, a door's number or an
    /// alarm input's id plus `AlarmInputOffset`.
    virtual bool LocateHotspot(const std::string& strDeviceID, unsigned int nNo,
                               bool bAlarmInOrDoor) = 0;
};

/// A page of the client's main window.
class IAbstractWidget
{
public:
    virtual ~IAbstractWidget() = default;

    virtual QString GetComponentKey() const = 0;
    virtual QString GetComponentName() const = 0;
    virtual QString GetDescription() const = 0;
    virtual QPixmap GetControlPanelIcon() const = 0;
    virtual QString GetControlPanelName() const = 0;
    virtual QPixmap GetNavigationIcon() const = 0;
    virtual QString GetMenuText() const = 0;
    virtual QPixmap GetMenuIcon() const = 0;
    /// Null before `CreatePage`.
    virtual QWidget* GetPageWidget() const = 0;
    virtual void CreatePage() = 0;
    virtual bool QueryEnabled() const = 0;
    virtual void HideHistoryFrame() = 0;
    virtual void ApplyEditRight() = 0;
    virtual bool CloseAllPreviews() = 0;
    virtual void ClosePreviewsAndPlayback() = 0;
    virtual QString GetExtraInfo() const = 0;
    virtual void ClosePreviewsOnExit() = 0;
};

class IAbstractAppUI
{
public:
    virtual ~IAbstractAppUI() = default;

    virtual IAbstractWidget* GetUIInterface() = 0;
    virtual QWidget* GetSettingsPage(int iIndex) = 0;
    virtual QString GetSettingsName() const = 0;
    virtual QPixmap GetSettingsIcon() const = 0;
    virtual void LoadSettings() = 0;
    virtual void SaveSettings() = 0;
};

/// The client calls `SetHostClient`, `InitPlugin`, `GetDBOperation`, `CreateAppUI` and `GetAppUI`
/// in this order, and at its end `DestroyAppUI` and `UninitPlugin`.
class IClientAppPluginAPI
{
public:
    virtual ~IClientAppPluginAPI() = default;

    virtual std::string GetPluginName() const = 0;
    virtual void SetHostClient(IGroupManager* pHostClient) = 0;
    virtual void SetHostAuxInterface1(void* pInterface) = 0;
    virtual void SetHostAuxInterface2(void* pInterface) = 0;
    /// Values that the client hands to every plug-in; ours has no use for them.
    virtual void SetHostOption1(std::uint32_t nValue) = 0;
    virtual void SetHostOption2(std::uint32_t nValue) = 0;
    virtual void SetHostOption3(std::uint32_t nValue) = 0;
    virtual void SetHostOption4(std::uint32_t nValue) = 0;
    virtual void SetHostOption5(std::uint32_t nValue) = 0;
    virtual void SetHostOption6(std::uint32_t nValue) = 0;
    virtual void SetHostOption7(std::uint32_t nValue) = 0;
    virtual void SetHostOption8(std::uint32_t nValue) = 0;
    virtual IAbstractDBOperation* GetDBOperation() = 0;
    virtual bool InitPlugin() = 0;
    virtual void UninitPlugin() = 0;
    virtual void CreateAppUI() = 0;
    virtual void DestroyAppUI() = 0;
    virtual IAbstractAppUI* GetAppUI() = 0;
};

} // namespace ovraclient

Q_DECLARE_INTERFACE(ovraclient::IClientAppPluginAPI, "com.ovraclient.IClientAppPluginAPI/1.1.3")
