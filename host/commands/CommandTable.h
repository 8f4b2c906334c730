#pragma once

#include "Sonavi/TaskQueue.h"
#include "host/site/JsonNode.h"

#include <functional>

namespace Host {

/// What a command does once its arguments have been found sound. Unless its command may run in
/// another thread, it can still throw `CInputError`.
using Action = std::function<void()>;

struct Command
{
    /// The command's name, then its leading arguments, which may be given without their keys, then
    /// in brackets whatever else it takes: "rename KIND ID NAME", "deny RIGHT [camera=ID]". The key
    /// of a leading argument is its name in lower case.
    QString strUsage;
    QString strHelp;
    /// Reads every argument, changing nothing; throws `CInputError`.
    std::function<Action(const CJsonNode& arguments)> prepare;
    /// With "thread=true" the action runs in another thread.
    bool bAnyThread = false;

    QString GetName() const { return strUsage.section(' ', 0, 0); }
};

/// The words for an argument that switches something.
inline constexpr Word<bool> SwitchStates[] = {{"on", true}, {"off", false}};

/// For `Command::bAnyThread`.
constexpr bool AnyThread = true;

/// Makes `Command::prepare` of a function that also takes what the command works on.
template <class Target>
auto With(Target& target, Action (*prepare)(Target&, const CJsonNode&))
{
    return [&target, prepare](const CJsonNode& arguments) { return prepare(target, arguments); };
}

/// The host's commands. A line is a name followed by words and key=value pairs; single or double
/// quotes keep blanks together, and "#" before a word starts a comment. GUI thread only.
class CCommandTable
{
public:
    void Add(Command command) { m_vcCommands.push_back(std::move(command)); }
    const std::vector<Command>& GetCommands() const { return m_vcCommands; }

    /// Throws `CInputError`; a command with a bad argument does nothing at all.
    void Run(const QString& strLine);
    /// Whether commands are still running in the other thread, which takes them in order.
    bool IsBusy() { return m_worker.IsBusy(); }
    void WaitUntilIdle() { m_worker.Flush(); }

private:
    const Command& Find(const QString& strName) const;

    std::vector<Command> m_vcCommands;
    Sonavi::CTaskQueue m_worker;
};

} // namespace Host
