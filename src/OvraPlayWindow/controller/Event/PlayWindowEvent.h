#pragma once

#include <QEvent>
#include <QMetaType>

namespace OvraPlayWindow {

/// The base of the records that carry an engine's notification into the GUI thread. They travel as
/// signal arguments and are never posted; they hold no pointer into an engine. Making one registers
/// `Record` as a meta type.
template <class Record>
class CPlayWindowEvent : public QEvent
{
public:
    int GetErrorModule() const { return m_iErrorModule; }
    int GetErrorCode() const { return m_iErrorCode; }

protected:
    explicit CPlayWindowEvent(int iErrorModule = 0, int iErrorCode = 0)
        : QEvent(User), m_iErrorModule(iErrorModule), m_iErrorCode(iErrorCode)
    {
        qRegisterMetaType<Record>();
    }

private:
    int m_iErrorModule;
    int m_iErrorCode;
};

} // namespace OvraPlayWindow
