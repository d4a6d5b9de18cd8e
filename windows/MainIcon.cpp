#include "windows/MainIcon.h"

#include <QString>

#include "resources/Resources.h"

QIcon MainIcon() {
    static const bool registered = (InitIconResources(), true);
    (void)registered;
    QIcon icon;
    for (const char* file : MainIconFiles()) icon.addFile(QString::fromLatin1(file));
    return icon;
}
