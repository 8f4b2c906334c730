#pragma once

#include "OvraPlayWindow/controller/EventArea/AreaRecords.h"
#include "ovraclient/Types.h"

#include <QWidget>

#include <memory>

class CEventPlayWindow;

namespace Ui {
class AreaEditor;
}

namespace Workbench {

/// An event play window with the controls that a configuration page would give it, above what its
/// getters answer.
class CAreaEditor : public QWidget
{
    Q_OBJECT

public:
    explicit CAreaEditor(QWidget* pParent = nullptr);
    ~CAreaEditor() override;

    void ShowCamera(ID idCamera);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void ConnectChoices();
    void ConnectButtons();
    EventAreaType GetType() const;
    void SelectIndex(int iIndex);
    void ApplyRoad();
    void ApplyStandard();
    /// Brings the shapes on the video and the text below it up to date.
    void Refresh();
    void ShowReadout();

    std::unique_ptr<Ui::AreaEditor> m_ui;
    CEventPlayWindow* m_pWindow = nullptr;
    ID m_idCamera = ovraclient::InvalidID;
};

} // namespace Workbench
