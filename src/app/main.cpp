#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    app::ParseResult parsed = app::ParseCommandLine(args);
    if (!parsed.options) {
        (parsed.isError ? std::cerr : std::cout) << parsed.output << '\n';
        return parsed.exitStatus;
    }
    return app::GameApp(*parsed.options).Run();
}
