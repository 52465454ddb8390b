#include "app/AppMain.h"

int main(int argc, char** argv)
{
    app::Options options;
    if (auto exitCode = app::parseOptions(argc, argv, options)) {
        return *exitCode;
    }
    return 0;
}
