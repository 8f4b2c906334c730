#pragma once

#include "Tesselkit/MultiPairData.h"

#include <QAction>

class QAbstractButton;

namespace Tesselkit {

/// An action that carries values by role and can be shared with buttons.
class CAction : public QAction, public CMultiPairData
{
    Q_OBJECT

public:
    using QAction::QAction;

    /// From now on a click on `button` triggers the action, and the button follows the action's
    /// icon, texts, check and enabled state. It is shown or hidden only when the action's
    /// visibility changes, so its owner may hide it separately. Either may be deleted first.
    void SetLinkButton(QAbstractButton* button);
};

} // namespace Tesselkit
