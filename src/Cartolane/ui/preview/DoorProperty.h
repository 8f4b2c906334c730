#pragma once

#include "Tesselkit/BaseDialog.h"
#include "ovraclient/Types.h"

#include <memory>

namespace Ui {
class uiDoorProperty;
}

namespace Cartolane {

class CAlarmDisplayModel;

/// A door's camera and its card records, which are read anew whenever it is shown. The video stops
/// however the dialog is closed.
class CDoorProperty : public Tesselkit::CBaseDialog
{
    Q_OBJECT

public:
    static constexpr QSize Size{360, 405};

    explicit CDoorProperty(QWidget* pParent = nullptr);
    ~CDoorProperty() override;

    /// Takes the door's GUID.
    void SetDoorId(const std::string& strDoorId);
    bool SetPreviewCamera(ID idCamera);
    void RefreshCardRecords();

protected:
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void OnCloseWindow();

    std::unique_ptr<Ui::uiDoorProperty> m_ui;
    CAlarmDisplayModel* m_pAlarmDisplayModel;
    std::string m_strDoorId;
};

} // namespace Cartolane
