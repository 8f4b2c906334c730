/*
 * Fills a dialog with one patrol point and reads the user's choice back. The caller adds the
 * presets, sets the ranges and then the values, and reads the result with ReadPatrolPointDialog.
 * Each combo entry carries its preset number as data, so the result doesn't depend on the entry's
 * position.
 */
#include "OvraPlayWindow/ui/PTZ/PTZControl/PatrolPointDlg.h"

#include "Featrin/PTZAbility.h"
#include "ui_PTZAddPatrolPath.h"

namespace {

constexpr QSize DialogSize(300, 225);

// Without a stated range the box keeps the limits it has.
void SetRange(QSpinBox* pBox, const std::optional<Featrin::Range>& range)
{
    if (!range)
        return;
    pBox->setRange(range->iMin, range->iMax);
    pBox->setToolTip(QString("%1-%2").arg(range->iMin).arg(range->iMax));
}

// A spin box whose text was deleted can still report its last number, so the text is checked
// first.
int Read(const QSpinBox* pBox)
{
    return pBox->text().isEmpty() ? CPatrolPointDlg::Missing : pBox->value();
}

} // namespace

CPatrolPointDlg::CPatrolPointDlg(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pUi(std::make_unique<Ui::CPTZAddPatrolPath>())
{
    m_pUi->setupUi(GetSetUpUiWidget());
    resize(DialogSize);
    SetCloseBtnVisible(true);
    m_pUi->m_pEditTime->setFocus();
}

CPatrolPointDlg::~CPatrolPointDlg() = default;

void CPatrolPointDlg::AddPreset(int iPreset, const QString& strName)
{
    m_pUi->m_pComboPreset->addItem(strName, iPreset);
}

void CPatrolPointDlg::SetSpeedVisible(bool bVisible)
{
    m_pUi->label_3->setVisible(bVisible);
    m_pUi->m_pEditSpeed->setVisible(bVisible);
}

void CPatrolPointDlg::SetRanges(const Featrin::Patrol& ability)
{
    SetRange(m_pUi->m_pEditTime, ability.dwell);
    SetRange(m_pUi->m_pEditSpeed, ability.speed);
}

// QSpinBox moves a value into its current range. With Qt's default maximum of 99 a dwell of 120
// would become 99, hence the ranges first. A preset that isn't in the list clears the choice,
// which then reads back as 0, that is NoPreset.
void CPatrolPointDlg::SetValues(const Values& values)
{
    if (values.iPreset != NoPreset)
        m_pUi->m_pComboPreset->setCurrentIndex(m_pUi->m_pComboPreset->findData(values.iPreset));
    m_pUi->m_pEditTime->setValue(values.iDwell);
    m_pUi->m_pEditSpeed->setValue(values.iSpeed);
}

CPatrolPointDlg::Values CPatrolPointDlg::ReadPatrolPointDialog() const
{
    return {m_pUi->m_pComboPreset->currentData().toInt(), Read(m_pUi->m_pEditTime),
            Read(m_pUi->m_pEditSpeed)};
}
