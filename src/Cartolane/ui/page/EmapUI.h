#pragma once

#include "Cartolane/ui/page/EmapUIInterface.h"

#include <QObject>
#include <QPixmap>

namespace Cartolane {

/// The plug-in's user interface: one page, and no settings.
class CEmapUI : public QObject, public ovraclient::IAbstractAppUI
{
    Q_OBJECT

public:
    explicit CEmapUI(ovraclient::IGroupManager* pHostClient, QObject* pParent = nullptr)
        : QObject(pParent), m_interface(pHostClient)
    {}

    ovraclient::IAbstractWidget* GetUIInterface() override { return &m_interface; }

    QWidget* GetSettingsPage(int) override { return nullptr; }
    QString GetSettingsName() const override { return {}; }
    QPixmap GetSettingsIcon() const override { return {}; }
    void LoadSettings() override {}
    void SaveSettings() override {}

private:
    CEmapUIInterface m_interface;
};

} // namespace Cartolane
