#include "Tesselkit/TableView.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPainter>

namespace Tesselkit {

CTableView::CTableView(QWidget* parent) : CAbstractItemView(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setAllColumnsShowFocus(true);
    setEditTriggers(DoubleClicked | EditKeyPressed);
    connect(this, &QAbstractItemView::clicked, this, &CTableView::OpenEditor);
}

void CTableView::ShowColumnLine(bool show)
{
    m_bColumnLines = show;
    viewport()->update();
}

void CTableView::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const
{
    CAbstractItemView::drawRow(painter, option, index);
    for (int column = 1; m_bColumnLines && column < header()->count(); ++column) {
        if (!isColumnHidden(column)) {
            painter->fillRect(columnViewportPosition(column) - 1, option.rect.top(), 1,
                              option.rect.height(), palette().window());
        }
    }
}

void CTableView::OpenEditor(const QModelIndex& index)
{
    if (editTriggers() == NoEditTriggers || index != currentIndex()
        || !index.flags().testFlag(Qt::ItemIsEditable)
        || index.flags().testFlag(Qt::ItemIsUserCheckable)) {
        return;
    }
    edit(index, AllEditTriggers, nullptr);
    if (auto* choices = qobject_cast<QComboBox*>(indexWidget(index)))
        choices->showPopup();
}

} // namespace Tesselkit
