#include "resources/Resources.h"

#include <QtCore/qglobal.h>

#include "core/Version.h"

namespace {

constexpr MenuItemResource kMenu[] = {
    {QT_TRANSLATE_NOOP("CMainFrame", "&Help"), QT_TRANSLATE_NOOP("CMainFrame", "&About ORV\u2026"),
     kIdAppAbout},
};

constexpr AcceleratorResource kAccelerators[] = {
    {"Ctrl+C", kIdEditCopy},   {"Ctrl+N", kIdFileNew},    {"Ctrl+O", kIdFileOpen},
    {"Ctrl+S", kIdFileSave},   {"Ctrl+V", kIdEditPaste},  {"Alt+Backspace", kIdEditUndo},
    {"Shift+Del", kIdEditCut}, {"Down", kIdWeekForward},  {"F6", kIdNextPane},
    {"Shift+F6", kIdPrevPane}, {"Ctrl+Ins", kIdEditCopy}, {"Shift+Ins", kIdEditPaste},
    {"Space", kIdWeekCurrent}, {"Up", kIdWeekBack},       {"Ctrl+X", kIdEditCut},
    {"Ctrl+Z", kIdEditUndo},
};

// The document strings hold seven fields separated by line ends: window title, document
// name, new-file name, filter name, filter extension, file-type id, file-type name.
constexpr StringResource kStrings[] = {
    {kIdrMainFrame, "LUN\n\n\n\n\nLUN\n"},
    {kIdsAppTitle, "ORV"},
    {kIdFileNew, "Create a new document\nNew"},
    {kIdFileOpen, "Open an existing document\nOpen"},
    {kIdFileSave, "Save the active document\nSave"},
    {kIdEditCopy, "Copy the selection and put it on the Clipboard\nCopy"},
    {kIdEditCut, "Cut the selection and put it on the Clipboard\nCut"},
    {kIdEditPaste, "Insert Clipboard contents\nPaste"},
    {kIdEditUndo, "Undo the last action\nUndo"},
    {kIdAppAbout, "Display program information, version number and copyright\nAbout"},
    {kIdNextPane, "Switch to the next window pane\nNext Pane"},
    {kIdPrevPane, "Switch back to the previous window pane\nPrevious Pane"},
};

constexpr DialogItemResource kAboutItems[] = {
    {DialogItemKind::Icon, -1, "", 11, 17, 20, 20},
    {DialogItemKind::StaticText, -1, "Veldor & Mar Tesa Clock " ORV_VERSION, 40, 25, 136, 8},
    {DialogItemKind::DefaultButton, kIdOk, "OK", 70, 46, 50, 14},
};

constexpr DialogResource kAbout = {"About ORV", "MS Sans Serif", 8, 200, 73, kAboutItems};

constexpr VersionResource kVersion = {"Veldor & Mar Tesa Clock", ORV_VERSION, ORV_VERSION, "ORV"};

// The hand-tuned small images first, so that the icon shows them at exactly 16 and 32 pixels;
// Qt's svg image plugin (package libqt6svg6) reads the SVG at 256 pixels for the larger sizes.
// Without that plugin the SVG is skipped and the two small images remain.
constexpr const char* kIconFiles[] = {":/icons/orv16.png", ":/icons/orv32.png",
                                      ":/icons/orv256.png"};

}  // namespace

std::span<const MenuItemResource> MainMenu() {
    return kMenu;
}
std::span<const AcceleratorResource> MainAccelerators() {
    return kAccelerators;
}

const char* LoadString(int id) {
    for (const auto& s : kStrings) {
        if (s.id == id) return s.text;
    }
    return "";
}

const DialogResource& AboutDialog() {
    return kAbout;
}
const VersionResource& Version() {
    return kVersion;
}
std::span<const char* const> MainIconFiles() {
    return kIconFiles;
}

void InitIconResources() {
    Q_INIT_RESOURCE(orv);
}
