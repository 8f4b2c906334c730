#pragma once

#include "Tesselkit/TreeViewModel.h"

namespace ovraclient {
struct CardRecordStruct;
}

namespace Cartolane {

/// The card swipes of a door, one numbered row each.
class CAlarmDisplayModel : public Tesselkit::CTreeViewModel
{
    Q_OBJECT

public:
    explicit CAlarmDisplayModel(QObject* pParent = nullptr);

    void AddCardRecord(const ovraclient::CardRecordStruct& struRecord);

private:
    static QString ReaderTypeName(int nReaderType);
    static QString CardTypeName(int nCardType);
    static QString DirectionName(int nDirection);
};

} // namespace Cartolane
