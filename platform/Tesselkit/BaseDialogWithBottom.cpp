/*
 * Builds a bar with two right-aligned buttons and hands it to the base dialog. Pressing the
 * confirm button commits open cell editors; the click that follows accepts the dialog, unless
 * `ReConnect` has put another slot in its place.
 */
#include "Tesselkit/BaseDialogWithBottom.h"

#include "Tesselkit/AbstractItemView.h"
#include "Tesselkit/PushButton.h"

#include <QHBoxLayout>

namespace Tesselkit {

namespace {

constexpr QSize ButtonSize(80, 26);

QPushButton* AddButton(QWidget* bar, const QString& name, const QString& text)
{
    auto* button = new CPushButton(text, bar);
    button->setObjectName(name);
    button->setMinimumSize(ButtonSize);
    bar->layout()->addWidget(button);
    return button;
}

} // namespace

CBaseDialogWithBottom::CBaseDialogWithBottom(QWidget* parent) : CBaseDialog(parent)
{
    auto* bar = new QFrame(this);
    bar->setObjectName("m_pBottomBar");
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(10, 6, 10, 8);
    layout->addStretch();
    m_pConfirmBtn = AddButton(bar, "m_pConfirmBtn", tr("OK"));
    m_pCancelBtn = AddButton(bar, "m_pCancelBtn", tr("Cancel"));
    AddBottomWidget(bar);
    m_pConfirmBtn->setDefault(true);

    // Bound to `pressed`, which comes before `clicked`, also when Enter triggers the default
    // button. `ReConnect` cuts just `clicked`, so a replacement slot still runs after the editors
    // were committed.
    connect(m_pConfirmBtn, &QPushButton::pressed, this, &CBaseDialogWithBottom::CommitEditors);
    connect(m_pConfirmBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pCancelBtn, &QPushButton::clicked, this, &QWidget::close);
}

void CBaseDialogWithBottom::CommitEditors()
{
    for (CAbstractItemView* view : findChildren<CAbstractItemView*>())
        view->CommitEditor();
}

} // namespace Tesselkit
