#pragma once

#include "Tesselkit/AbstractItemView.h"

namespace Tesselkit {

/// A tree that is looked at, not edited.
class CTreeView : public CAbstractItemView
{
    Q_OBJECT

public:
    explicit CTreeView(QWidget* parent = nullptr) : CAbstractItemView(parent)
    {
        setEditTriggers(NoEditTriggers);
        setUniformRowHeights(true);
    }
};

} // namespace Tesselkit
