#include "Tesselkit/TableDelegate.h"

#include "Tesselkit/AbstractItemView.h"
#include "Tesselkit/ComboBox.h"
#include "Tesselkit/MultiPairData.h"

namespace Tesselkit {

namespace {

constexpr int MinimumRowHeight = 24;

QList<CMultiPairData> Choices(const QModelIndex& index)
{
    return index.data(ChoicesRole).value<QList<CMultiPairData>>();
}

QIcon ToIcon(const QVariant& picture)
{
    return picture.type() == QVariant::Pixmap ? picture.value<QPixmap>() : picture.value<QIcon>();
}

} // namespace

CTableDelegate::CTableDelegate(CAbstractItemView* view) : QStyledItemDelegate(view), m_pView(view)
{}

QWidget* CTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const
{
    const QList<CMultiPairData> choices = Choices(index);
    if (choices.isEmpty())
        return QStyledItemDelegate::createEditor(parent, option, index);

    auto* box = new CComboBox(parent);
    for (const CMultiPairData& choice : choices) {
        box->addItem(ToIcon(choice.GetData(Qt::DecorationRole)),
                     choice.GetData(Qt::DisplayRole).toString());
    }
    connect(
        box, qOverload<int>(&QComboBox::activated), this,
        [this, cell = QPersistentModelIndex(index)](int position) { WriteChoice(cell, position); });
    return box;
}

void CTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (Choices(index).isEmpty()) {
        QStyledItemDelegate::setEditorData(editor, index);
    } else if (auto* box = qobject_cast<QComboBox*>(editor)) {
        const QVariant chosen = index.data(ChosenPositionRole);
        box->setCurrentIndex(chosen.isValid() ? chosen.toInt()
                                              : qMax(0, box->findText(index.data().toString())));
    }
}

void CTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                  const QModelIndex& index) const
{
    // A choice is written when it is picked, so that merely opening the box changes nothing.
    if (!Choices(index).isEmpty())
        return;
    const QVariant before = index.data(Qt::EditRole);
    QStyledItemDelegate::setModelData(editor, model, index);
    if (index.data(Qt::EditRole) != before)
        emit m_pView->SignalEditingFinished(index);
}

void CTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    // A combo box shows the cell's icon itself.
    if (Choices(index).isEmpty())
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    else
        editor->setGeometry(option.rect);
}

QSize CTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index).expandedTo({0, MinimumRowHeight});
}

void CTableDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    for (const int role : {MarkIconRole, ButtonPixmapRole}) {
        const QIcon icon = ToIcon(index.data(role));
        if (icon.isNull())
            continue;
        option->icon = icon;
        option->features |= QStyleOptionViewItem::HasDecoration;
    }
}

void CTableDelegate::WriteChoice(const QModelIndex& index, int position) const
{
    if (!index.isValid())
        return;
    QAbstractItemModel* model = m_pView->model();
    const QMap<int, QVariant> pairs = Choices(index).value(position).GetPairs();
    for (auto pair = pairs.begin(); pair != pairs.end(); ++pair)
        model->setData(index, pair.value(), pair.key());
    model->setData(index, position, ChosenPositionRole);
    emit m_pView->SignalComboBoxTextChanged(index);
}

} // namespace Tesselkit
