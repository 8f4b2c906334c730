#pragma once

#include "Tesselkit/BaseDialogWithBottom.h"
#include "ovraclient/Types.h"

#include <memory>

namespace Strativa {
class CLogicModel;
}

namespace Ui {
class CLinkageAccessPointDialog;
}

namespace OvraPlayWindow {

/// Asks for the door that a camera is to be linked to. It stores nothing itself.
class CLinkageAccessPoint : public Tesselkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CLinkageAccessPoint(QWidget* pParent = nullptr);
    ~CLinkageAccessPoint() override;

    /// Preselects a door.
    void SetAccessPointID(ID idDoor);
    /// After "OK", the chosen door or `InvalidID`.
    ID GetAccessPointID() const { return m_uAccessPointID; }

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void OnOKBtnClicked();
    void OnEnableLinkageAccessPoint();
    void OnComboBoxTriggerAccessPointPressed(const QModelIndex& miIndex);

    const std::unique_ptr<Ui::CLinkageAccessPointDialog> m_pUi;
    /// The client's; null when it has no doors.
    Strativa::CLogicModel* const m_pDoorGroupModel;
    ID m_uAccessPointID = ovraclient::InvalidID;
};

} // namespace OvraPlayWindow
