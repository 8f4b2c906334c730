#pragma once

#include <QHeaderView>

namespace Tesselkit {

/// A header whose sections with `HeaderCheckBoxRole` show and switch the checks of their column.
class CHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit CHeaderView(QWidget* parent);

    void setModel(QAbstractItemModel* model) override;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool HasCheckBox(int section) const;
    QRect CheckBoxRect(int section) const;
    Qt::CheckState ColumnState(int section) const;
};

} // namespace Tesselkit
