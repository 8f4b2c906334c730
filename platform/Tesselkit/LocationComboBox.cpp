/*
 * Opens a view container in place of the combo box's own list and keeps its view on the location
 * model. Container and model may be set in either order, since each setter hands the model to the
 * view once both are there. Without a container, no pop-up opens.
 */
#include "Tesselkit/LocationComboBox.h"

#include "Tesselkit/FilterViewContainer.h"

#include <QScreen>
#include <QTreeView>

namespace Tesselkit {

void CLocationComboBox::SetViewContainer(CFilterViewContainer* container)
{
    m_pContainer = container;
    container->GetView()->setModel(m_pLocationModel);
}

void CLocationComboBox::SetLocationModel(QAbstractItemModel* model)
{
    if (m_pLocationModel)
        m_pLocationModel->disconnect(this);
    m_pLocationModel = model;
    if (m_pContainer)
        m_pContainer->GetView()->setModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::rowsInserted, this, &CLocationComboBox::OnRowsInserted);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CLocationComboBox::OnRowsRemoved);
    connect(model, &QAbstractItemModel::dataChanged, this, &CLocationComboBox::OnDataChanged);
}

void CLocationComboBox::showPopup()
{
    if (!m_pContainer)
        return;
    // A size that was never set is negative in both directions and so takes the defaults.
    QRect area(
        mapToGlobal(QPoint(0, height())),
        QSize(m_viewSize.width() < 0 ? width() : m_viewSize.width(),
              m_viewSize.height() < 0 ? m_pContainer->sizeHint().height() : m_viewSize.height()));
    // If there is no room below, the pop-up moves above the box. With a box 24 high at y 1000 and
    // a pop-up 300 high, the top goes from 1024 to 700, and the last line is 999, right above the
    // box.
    if (area.bottom() > screen()->availableGeometry().bottom())
        area.translate(0, -height() - area.height());
    m_pContainer->setGeometry(area);
    m_pContainer->show();
    // Releases the arrow, which the combo box keeps pressed until its own list closes.
    CComboBox::hidePopup();
}

void CLocationComboBox::hidePopup()
{
    if (m_pContainer)
        m_pContainer->hide();
    CComboBox::hidePopup();
}

} // namespace Tesselkit
