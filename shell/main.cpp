#include <QDir>

#include "CLUNApp.h"
#include "SingleInstance.h"

int main(int argc, char** argv) {
    CLUNApp::SetUpScreenScaling();
    CLUNApp app(argc, argv);  // before any other Qt object
    // Before any file is touched: a second start in this directory only wakes the first.
    SingleInstance instance(QDir::currentPath());
    if (instance.Claim() == SingleInstance::Role::Another) return 0;
    QObject::connect(&instance, &SingleInstance::ActivationRequested, &app, &CLUNApp::RaiseFrame);
    if (!app.InitInstance()) return 1;
    return app.Run();
}
