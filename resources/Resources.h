#pragma once

#include <span>

// The program's resources as plain data: the frame's menu, accelerator table, strings and
// icon (all number 128), the About box template (100) and the version block. The windows build
// its widgets from these tables; no widget code spells out a caption, key or command.

// Command numbers.
inline constexpr int kIdFileNew = 57600;
inline constexpr int kIdFileOpen = 57601;
inline constexpr int kIdFileSave = 57603;
inline constexpr int kIdEditCopy = 57634;
inline constexpr int kIdEditCut = 57635;
inline constexpr int kIdEditPaste = 57637;
inline constexpr int kIdEditUndo = 57643;
inline constexpr int kIdAppAbout = 57664;
inline constexpr int kIdNextPane = 57680;
inline constexpr int kIdPrevPane = 57681;
inline constexpr int kIdWeekBack = 32771;     // Up
inline constexpr int kIdWeekForward = 32772;  // Down
inline constexpr int kIdWeekCurrent = 32773;  // Space

inline constexpr int kIdrMainFrame = 128;  // menu, accelerators, icon, document strings
inline constexpr int kIdsAppTitle = 57344;
inline constexpr int kIdOk = 1;

struct MenuItemResource {
    const char* popup;  // the menu bar entry the item sits under
    const char* item;
    int command;
};

// key: a key sequence in Qt's portable text form ("Ctrl+C", "Shift+Ins").
struct AcceleratorResource {
    const char* key;
    int command;
};

struct StringResource {
    int id;
    const char* text;
};

enum class DialogItemKind { Icon, StaticText, DefaultButton };

// Positions and sizes in dialog units: x units are a quarter, y units an eighth of the
// dialog font's average character width and height.
struct DialogItemResource {
    DialogItemKind kind;
    int id;  // -1 for static controls
    const char* text;
    int x, y, width, height;
};

struct DialogResource {
    const char* caption;
    const char* fontFace;
    int pointSize;
    int width, height;
    std::span<const DialogItemResource> items;
};

struct VersionResource {
    const char* productName;
    const char* fileVersion;
    const char* productVersion;
    const char* internalName;
};

std::span<const MenuItemResource> MainMenu();
std::span<const AcceleratorResource> MainAccelerators();  // in table order
// The text of a string resource; "" for a number that has none.
const char* LoadString(int id);
const DialogResource& AboutDialog();
const VersionResource& Version();
// Image files of icon 128 inside the Qt resources, smallest first.
std::span<const char* const> MainIconFiles();

// Registers the compiled-in icon images with Qt's resource system; call once at start-up.
void InitIconResources();
