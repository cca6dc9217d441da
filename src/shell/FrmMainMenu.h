#pragma once

#include <QString>
#include <vector>

#include "shell/FrmMainDispatch.h"

// The main window's menu bar and toolbar as data: every entry with its caption,
// the screen it opens, its sound and what the main window refreshes when the
// screen has closed.

// What the main window refreshes after an entry's screen has closed.
//  S: the swimmer list takes current_swimmer; header, matrix and totals.
//  C: the header frame shows again; the swimmer list is filled anew (which
//     re-reads the settings); then S.
//  D: the swimmer list is filled anew; matrix and totals; repaint.
//  I: the swimmer list is filled anew; then S; repaint.
//  H: header, matrix and totals for the name the list shows.
//  K: the settings are read again; header; the matrix is laid out again and
//     filled; the target-split entries follow the settings.
//  None: nothing.
enum class Refresh { None, S, C, D, I, H, K };

enum class MenuSound { None, Menu, Start, Delete };

enum class MenuAction { OpenScreen, PrintScreen, HelpContents };

struct MenuBarMenu {
    const char* control;  // object name of the menu
    const char* caption;
};

struct MenuEntry {
    const char* menu;     // the menu's control name
    const char* control;  // the entry's control name (the QAction's object name)
    const char* caption;
    const char* screen;  // the screen's name, for entries that open one
    MenuAction action;
    MenuSound sound;
    Refresh refresh;
    const char* toolbarKey;  // the toolbar button that runs this entry, if any
    const ScreenFactory* factory;

    // The screen's factory, or null while the screen does not exist.
    ScreenFactory make() const { return factory ? *factory : nullptr; }
    // An entry is usable when it needs no screen or its screen exists.
    bool available() const { return action != MenuAction::OpenScreen || make() != nullptr; }
};

struct ToolbarButton {
    const char* key;
    const char* toolTip;
    // The menu entry the button runs; null for the two buttons that switch the
    // front screen between the best-time matrix and the 16-week graph.
    const char* entry;
};

const std::vector<MenuBarMenu>& main_menus();
const std::vector<MenuEntry>& main_menu_entries();
const std::vector<ToolbarButton>& main_toolbar_buttons();

// The entry of that control name; null when there is none.
const MenuEntry* find_menu_entry(const QString& control);
