#pragma once

#include "host/site/Device.h"
#include "host/site/ElementKinds.h"
#include "host/site/Linkages.h"
#include "ovraclient/Elements.h"

namespace Host {

/// What the site knows of an element of any kind. Any thread may use it.
class CElement
{
public:
    virtual ~CElement() = default;

    /// The element as the plug-in sees it.
    virtual const ovraclient::IElement& GetView() const = 0;

    ElementKind GetKind() const { return m_enumKind; }
    CDevice& GetDevice() const { return m_device; }
    /// Its channel, zone, door or output number on the device.
    int GetNumber() const { return m_iNumber; }
    const CLinkages& GetLinkages() const { return m_linkages; }
    virtual void SetName(const std::string& strName) { m_name.Set(strName); }

protected:
    /// Reads the keys that all kinds share.
    CElement(ElementKind enumKind, const CJsonNode& node, CDevice& device);

    const ID m_nID;
    const ovraclient::StrGUID m_strGUID;
    CGuarded<std::string> m_name;

private:
    const ElementKind m_enumKind;
    CDevice& m_device;
    const int m_iNumber;
    const CLinkages m_linkages;
};

/// Gives an element the face of its kind.
template <class Interface, ElementKind ThisKind>
class CElementOf : public Interface, public CElement
{
public:
    static constexpr ElementKind Kind = ThisKind;

    CElementOf(const CJsonNode& node, CDevice& device) : CElement(Kind, node, device) {}

    const ovraclient::IElement& GetView() const override { return *this; }

    ID GetID() const override { return m_nID; }
    std::string GetName() const override { return m_name.Get(); }
    ovraclient::StrGUID GetGUID() const override { return m_strGUID; }

    std::string GetPluginID() const override { return GetDevice().GetPluginID(); }
    std::string GetDeviceGUID() const override { return GetDevice().GetDeviceStruct().strGUID; }
    ID GetDeviceID() const override { return GetDevice().GetID(); }
    int GetLoginID() const override { return GetDevice().GetDeviceStruct().nLoginID; }
    int GetDeviceType() const override { return GetDevice().GetDeviceStruct().nDeviceType; }
    int GetDeviceClass() const override { return GetDevice().GetDeviceClass(); }
};

} // namespace Host
