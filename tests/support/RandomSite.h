#pragma once

#include "support/Random.h"

#include <QStringList>

namespace Test {

/// Host commands for whatever may happen to the demo site: alarms, resources that come and go in
/// another thread, streams that drop and devices that refuse. It does not keep track of the site,
/// so the host refuses some, such as the alarm of a camera that has been deleted.
class CRandomSite
{
public:
    explicit CRandomSite(CRandom& random) : m_random(random) {}

    /// One or a few lines.
    QStringList NextEvent();

private:
    struct Element
    {
        QString strKind;
        int iID;

        QString Words() const { return strKind + ' ' + QString::number(iID); }
    };

    // A semicolon stands between commands.
    QString Alarm();
    QString Deletion();
    QString Addition();
    QString Trouble();
    QString Request();

    Element PickElement();
    QString Number(int iHighest) { return QString::number(m_random.Between(1, iHighest)); }

    CRandom& m_random;
    /// What brings back the resources that were deleted, oldest first.
    QStringList m_listReturns;
};

} // namespace Test
