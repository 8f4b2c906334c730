#pragma once

#include "Tesselkit/Combination_Model.h"

/// Puts a row "Clear" in front of the models that are added to it.
class CCombinationModelWithClearItem : public Tesselkit::CCombination_Model
{
    Q_OBJECT

public:
    explicit CCombinationModelWithClearItem(QObject* pParent = nullptr);

    static bool IsClearItem(const QModelIndex& miIndex);
};
