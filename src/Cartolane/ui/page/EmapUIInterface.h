#pragma once

#include "ovraclient/Plugin.h"

#include <QCoreApplication>
#include <QPointer>

namespace Cartolane {

class CElectronicMap;

/// The map page as the host sees it: its names and icons, and the page itself, which it owns.
/// Before `CreatePage`, what is meant for the page does nothing.
class CEmapUIInterface : public ovraclient::IAbstractWidget
{
    Q_DECLARE_TR_FUNCTIONS(CEmapUIInterface)

public:
    explicit CEmapUIInterface(ovraclient::IGroupManager* pHostClient);
    ~CEmapUIInterface() override;
    Q_DISABLE_COPY_MOVE(CEmapUIInterface)

    QString GetComponentKey() const override { return "Cartolane"; }
    QString GetComponentName() const override { return tr("Emap View"); }
    QString GetDescription() const override;
    QPixmap GetControlPanelIcon() const override;
    QString GetControlPanelName() const override { return GetComponentName(); }
    QPixmap GetNavigationIcon() const override;
    QString GetMenuText() const override { return GetComponentName(); }
    QPixmap GetMenuIcon() const override;
    QString GetExtraInfo() const override { return {}; }
    bool QueryEnabled() const override { return true; }

    QWidget* GetPageWidget() const override;
    /// Makes the page once, and gives it a new tree model on every call.
    void CreatePage() override;

    void HideHistoryFrame() override;
    void ApplyEditRight() override;
    bool CloseAllPreviews() override;
    void ClosePreviewsAndPlayback() override;
    void ClosePreviewsOnExit() override;

private:
    ovraclient::IGroupManager* const m_pHostClient;
    /// Guarded, since the host puts the page into a window of its own.
    QPointer<CElectronicMap> m_pPage;
};

} // namespace Cartolane
