#include "shell/WarningBox.h"

#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <set>

#include "canvas/DrawingSurface.h"
#include "core/Warning.h"
#include "resources/Resources.h"

namespace {

QPointer<QWidget>& BoxParent() {
    static QPointer<QWidget> parent;
    return parent;
}

// Texts whose box is open right now. Without this, a failure that repeats faster than the
// user can answer (a short record interval and an unwritable log) would stack boxes without
// bound.
std::set<std::string>& OpenTexts() {
    static std::set<std::string> texts;
    return texts;
}

}  // namespace

void InstallWarningBox(QWidget* parent) {
    BoxParent() = parent;
    SetWarningHandler(&ShowWarningBox);
}

void ShowWarningBox(const std::string& text) {
    if (!OpenTexts().insert(text).second) return;
    QMessageBox::warning(BoxParent(), QString::fromLatin1(LoadString(kIdsAppTitle)),
                         ShownText(text));
    OpenTexts().erase(text);
}
