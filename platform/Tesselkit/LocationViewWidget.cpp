/*
 * Shows the path to a view's current row as one line of text. The path is rebuilt when the view
 * reports a new location, when another view is set and when the label is resized, because the
 * shortened text depends on the width. The whole path is kept in the tool tip.
 */
#include "Tesselkit/LocationViewWidget.h"

#include "Tesselkit/AbstractItemView.h"

namespace Tesselkit {

namespace {

constexpr int TextIndent = 6;

} // namespace

CLocationViewWidget::CLocationViewWidget(QWidget* parent) : CLabel(parent)
{
    setIndent(TextIndent);
}

void CLocationViewWidget::SetView(CAbstractItemView* view)
{
    if (m_pView)
        m_pView->disconnect(this);
    m_pView = view;
    if (view) {
        connect(view, &CAbstractItemView::SignalLocationChanged, this,
                &CLocationViewWidget::UpdateLocation);
    }
    UpdateLocation();
}

void CLocationViewWidget::resizeEvent(QResizeEvent* event)
{
    CLabel::resizeEvent(event);
    UpdateLocation();
}

void CLocationViewWidget::UpdateLocation()
{
    QModelIndex current = m_pView ? m_pView->currentIndex() : QModelIndex();
    // A view in `NoSelection` mode can have no selected row, so there the current row is enough.
    if (current.isValid() && m_pView->selectionMode() != QAbstractItemView::NoSelection
        && !m_pView->selectionModel()->isSelected(current))
        current = {};
    QStringList steps;
    for (auto row = current; row.isValid(); row = row.parent()) {
        steps.prepend(row.siblingAtColumn(0).data().toString());
    }
    setToolTip(steps.join(" > "));
    // Cut on the left, so that the deepest steps, nearest to the current row, stay readable.
    setText(fontMetrics().elidedText(toolTip(), Qt::ElideLeft, width() - 2 * TextIndent));
}

} // namespace Tesselkit
