/*
 * Frames a tree view with a search field above it, for use as a pop-up. Each showing starts with
 * an empty field and an expanded tree. Text from the field goes through `OnFilterChanged` to
 * `FilterRows`, which hides rows in the view and leaves the model alone. A click, or Enter in the
 * tree, reports the row by `SignalPressed`.
 */
#include "Tesselkit/FilterViewContainer.h"

#include "Tesselkit/SearchLineEdit.h"

#include <QKeyEvent>
#include <QTreeView>
#include <QVBoxLayout>

namespace Tesselkit {

CFilterViewContainer::CFilterViewContainer(QTreeView* view, bool filterable, QWidget* parent,
                                           Qt::WindowFlags flags)
    : QFrame(parent, flags), m_pView(view), m_pFilterEdit(new CSearchLineEdit(this))
{
    setFrameShape(StyledPanel);
    // The click that closes the pop-up must not open it again.
    setAttribute(Qt::WA_NoMouseReplay);

    m_pFilterEdit->setObjectName("m_pFilterEdit");
    m_pFilterEdit->setPlaceholderText(tr("Search"));
    m_pFilterEdit->setVisible(filterable);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);
    layout->addWidget(m_pFilterEdit);
    // The layout makes the view a child of this frame, which deletes it in the end.
    layout->addWidget(view);

    connect(view, &QTreeView::clicked, this, &CFilterViewContainer::SignalPressed);
    connect(m_pFilterEdit, &CSearchLineEdit::SignalFilterChanged, this,
            &CFilterViewContainer::OnFilterChanged);
}

void CFilterViewContainer::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    m_pFilterEdit->clear();
    m_pView->expandAll();
    m_pView->scrollTo(m_pView->currentIndex());
    if (m_pFilterEdit->isHidden())
        m_pView->setFocus();
    else
        m_pFilterEdit->setFocus();
}

void CFilterViewContainer::keyPressEvent(QKeyEvent* event)
{
    const bool chosen = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter in the search field chooses nothing yet: like Down, it moves the focus to the tree,
    // where a second Enter chooses.
    if (chosen && focusWidget() == m_pView && m_pView->currentIndex().isValid())
        emit SignalPressed(m_pView->currentIndex());
    else if (chosen || event->key() == Qt::Key_Down)
        m_pView->setFocus();
    else
        QFrame::keyPressEvent(event);
}

void CFilterViewContainer::OnFilterChanged(const QString& filter)
{
    if (m_pView->model())
        FilterRows(QModelIndex(), filter.trimmed());
}

bool CFilterViewContainer::FilterRows(const QModelIndex& parent, const QString& filter)
{
    const QAbstractItemModel* model = m_pView->model();
    bool anyVisible = false;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        const bool matches = index.data().toString().contains(filter, Qt::CaseInsensitive);
        // Below a match the filter is empty, which every text contains, so the whole subtree
        // shows. The recursion stands before `||` so that it runs for a matching row too and shows
        // children hidden earlier. A row without a match stays visible as the ancestor of one.
        const bool visible = FilterRows(index, matches ? QString() : filter) || matches;
        m_pView->setRowHidden(row, parent, !visible);
        anyVisible |= visible;
    }
    return anyVisible;
}

} // namespace Tesselkit
