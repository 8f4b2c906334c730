#pragma once

#include "Tesselkit/TreeView.h"

namespace Strativa {

/// A resource tree that opens the group of whatever row becomes the current one.
class CExpandTreeView : public Tesselkit::CTreeView
{
    Q_OBJECT

public:
    using CTreeView::CTreeView;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        expand(current.parent());
        CTreeView::currentChanged(current, previous);
    }
};

} // namespace Strativa
