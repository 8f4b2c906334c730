/*
 * Runs the application until it quits; it is destroyed before `RunProgram` gets the result.
 */
#include "host/app/Application.h"
#include "host/app/Program.h"

int main(int argc, char* argv[])
{
    return Host::RunProgram(argc, argv, [](const Host::Options& options) {
        Host::CApplication application(options);
        return Host::RunUntilQuit(application.Session());
    });
}
