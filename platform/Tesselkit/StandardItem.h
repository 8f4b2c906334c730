#pragma once

#include <QStandardItem>

namespace Tesselkit {

/// An item that the operator cannot edit unless it is made editable.
class CStandardItem : public QStandardItem
{
public:
    explicit CStandardItem(const QString& text = QString()) : QStandardItem(text)
    {
        setEditable(false);
    }
};

} // namespace Tesselkit
