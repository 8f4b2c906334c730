#pragma once

#include "ovraclient/Types.h"

#include <QWidget>

#include <memory>
#include <vector>

class CLiveViewController;

namespace Ui {
class WorkbenchPage;
}

namespace Workbench {

class CCellGrid;

/// The site's cameras, beside the cells with their PTZ panels and the detection-area editor.
class CPage : public QWidget
{
    Q_OBJECT

public:
    explicit CPage(QWidget* pParent = nullptr);
    ~CPage() override;

    CCellGrid& Grid() const;

private:
    void InitCameraTree();
    void InitCycleControls();
    /// In the selected cell or in the area editor, whichever is in front.
    void ShowCurrentCamera();
    /// `InvalidID` unless the tree's current row is a camera.
    ID GetCurrentCamera() const;
    /// The cameras of the current group, or of the current camera's group.
    std::vector<ID> GetCurrentGroupCameras() const;
    CLiveViewController& SelectedController() const;

    std::unique_ptr<Ui::WorkbenchPage> m_ui;
};

} // namespace Workbench
