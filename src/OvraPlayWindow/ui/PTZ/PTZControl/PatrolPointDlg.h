#pragma once

#include "Tesselkit/BaseDialogWithBottom.h"

#include <memory>

namespace Featrin {
struct Patrol;
}

namespace Ui {
class CPTZAddPatrolPath;
}

/// Asks for the preset, the dwell time and the speed of one patrol point.
class CPatrolPointDlg : public Tesselkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    static constexpr int NoPreset = 0;
    /// The value of a box that was left empty.
    static constexpr int Missing = -1;

    struct Values
    {
        int iPreset;
        int iDwell;
        int iSpeed;
    };

    explicit CPatrolPointDlg(QWidget* parent);
    ~CPatrolPointDlg() override;

    void AddPreset(int iPreset, const QString& strName);
    void SetSpeedVisible(bool bVisible);
    void SetRanges(const Featrin::Patrol& ability);
    /// After the presets and the ranges. `NoPreset` leaves the first preset chosen.
    void SetValues(const Values& values);
    Values ReadPatrolPointDialog() const;

private:
    std::unique_ptr<Ui::CPTZAddPatrolPath> m_pUi;
};
