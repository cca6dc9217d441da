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

enum class MenuSound { Silent, Menu, Start, Delete };

enum class MenuAction { OpenScreen, PrintScreen, HelpContents };

struct MenuEntry {
    // An entry that opens a screen, and what the main window refreshes when the
    // screen has closed.
    constexpr MenuEntry(const char* menu, const char* control, const char* caption, MenuSound sound,
                        Refresh refresh)
        : menu(menu), control(control), caption(caption), sound(sound), refresh(refresh) {}
    // An entry that runs a command of the main window itself.
    constexpr MenuEntry(const char* menu, const char* control, const char* caption, MenuSound sound,
                        MenuAction action)
        : menu(menu), control(control), caption(caption), sound(sound), action(action) {}

    const char* menu;     // the menu's control name
    const char* control;  // the entry's control name (the QAction's object name)
    const char* caption;
    MenuSound sound;
    Refresh refresh = Refresh::None;
    MenuAction action = MenuAction::OpenScreen;

    // The factory of the screen the entry opens (FrmMainDispatch.cpp), or null
    // while the program does not have that screen.
    ScreenFactory make() const;
    // An entry is usable when it needs no screen or its screen exists.
    bool available() const { return action != MenuAction::OpenScreen || make() != nullptr; }
};

struct MenuBarMenu {
    const char* control;  // object name of the menu
    const char* caption;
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
