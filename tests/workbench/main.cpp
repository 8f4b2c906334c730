/*
 * Builds the workbench inside `RunProgram`'s callback, so it is destroyed before that function
 * returns.
 */
#include "host/app/Program.h"
#include "workbench/window/WorkbenchApplication.h"

int main(int argc, char* argv[])
{
    return Host::RunProgram(argc, argv, [](const Host::Options& options) {
        Workbench::CApplication application(options);
        return Host::RunUntilQuit(application.Session());
    });
}
