// The main window's command vocabulary as data: every menu item with its
// parent menu, caption, shortcut and design state, and the buttons of the
// three toolbars. buildCommands() makes the actions, menus and toolbars from it.
#pragma once

#include <QList>

namespace MainWinCommandTable {

enum ItemFlag : unsigned {
    Hidden = 1,
    Disabled = 2,
    // A menu of its own; with no parent, a menu of the menu bar.
    Submenu = 4,
    // A set of entries sharing one name and handler, told apart by their index.
    ControlArray = 8,
    Checkable = 16,
};

struct Item {
    const char *name;
    // The menu that holds the item; empty for a menu of the menu bar.
    const char *parent;
    // "-" makes a separator.
    const char *caption;
    // In QKeySequence's portable text ("Ctrl+O", "Del", "F6"); empty for none.
    const char *shortcut;
    unsigned flags;
    // The design-time entries of a control array: first and last index.
    int firstIndex;
    int lastIndex;
};

// Every item, each menu before the items it holds, in menu order.
const QList<Item> &Items();

// The toolbar button styles the image lists read: push, check and separator.
enum ButtonStyle { Default = 0, Check = 1, Separator = 3 };

struct Button {
    // Empty for a separator without a key.
    const char *key;
    const char *caption;
    const char *toolTip;
    int style;
};

const QList<Button> &MainToolbarButtons();
const QList<Button> &InterviewToolbarButtons();
const QList<Button> &PrintPreviewToolbarButtons();

} // namespace MainWinCommandTable
