#include "shell/CLUNApp.h"

int main(int argc, char** argv) {
    CLUNApp::SetUpScreenScaling();
    CLUNApp app(argc, argv);  // before any other Qt object
    if (!app.InitInstance()) return 1;
    return app.Run();
}
