#pragma once

#include "host/app/Options.h"

#include <functional>

namespace Host {

class CSession;

/// Writes a line to standard error with its control characters written `\xNN`, so that nothing
/// that it quotes can steer the terminal.
void PrintError(const QString& strMessage);

/// The frame of `main`: makes the Qt application, applies the skin, reads the options and answers
/// what `run` answers. A `CInputError` goes to standard error and gives a failure code, and so do
/// Qt's messages, both by `PrintError`.
int RunProgram(int argc, char* argv[], const std::function<int(const Options&)>& run);

/// Runs the event loop until the session quits, or SIGINT or SIGTERM arrives.
int RunUntilQuit(CSession& session);

} // namespace Host
