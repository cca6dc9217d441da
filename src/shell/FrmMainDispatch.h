#pragma once

#include <map>
#include <memory>
#include <string_view>

class QWidget;
class Screen;
struct AppContext;

// Makes the screen that a main-window entry opens (modally, with the main
// window as its parent).
using ScreenFactory = std::unique_ptr<Screen> (*)(AppContext& app, QWidget* parent);

template <typename T>
std::unique_ptr<Screen> screen_factory(AppContext& app, QWidget* parent) {
    return std::make_unique<T>(app, parent);
}

// The factories of the screens the main window's menu entries open, by the
// entry's control name. Each control names a row of the menu table
// (FrmMainMenu.cpp): a factory without its row opens nothing.
const std::map<std::string_view, ScreenFactory>& entry_screens();

// The factory of the screen a menu entry opens (by the entry's control name),
// or null while the program does not have that screen.
ScreenFactory entry_screen(std::string_view control);

// The screen of the hidden button Command1 of the swimmer header; null while
// the program does not have it.
extern const ScreenFactory open_Command1;
