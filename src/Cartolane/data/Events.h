#pragma once

#include "Cartolane/data/Observers.h"

#include <QEvent>
#include <QMetaType>

// Notices as values that a queued signal carries into the GUI thread. A state that is not known
// becomes `Unknown`.
namespace Cartolane {

class CEmapEvent : public QEvent
{
public:
    explicit CEmapEvent(const EmapStateParam& param = {});

    int emapId;
    EmapState state;
    /// The notice's one text stands in both.
    std::string name;
    std::string path;
    int elementId;
};

class CEmapMgrEvent : public QEvent
{
public:
    explicit CEmapMgrEvent(const EmapMgrStateParam& param = {});

    EmapMgrState kind;
    int emapId;
};

class CElementEvent : public QEvent
{
public:
    explicit CElementEvent(const ElementStateParam& param = {});

    bool nameChanged;
    int id;
    std::string name;
};

using CHotspotEvent = CElementEvent;
using CHotzoneEvent = CElementEvent;

} // namespace Cartolane

Q_DECLARE_METATYPE(Cartolane::CEmapEvent)
Q_DECLARE_METATYPE(Cartolane::CEmapMgrEvent)
