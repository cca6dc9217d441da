/*
 * Holds the main window's menu bar, its entries and its toolbar buttons as constant tables, each
 * built once in a function-local static and returned by reference. An entry belongs to a menu
 * through its menu field, which repeats that menu's control name from main_menus. The overloaded
 * MenuEntry constructor uses its last argument to decide whether the entry opens a screen and
 * refreshes afterwards, or runs a main-window command. Screens are not named here: MenuEntry::make
 * asks the dispatch table by control name, and find_menu_entry turns a control name back into its
 * entry.
 */
#include "shell/FrmMainMenu.h"

#include <QString>

const std::vector<MenuBarMenu>& main_menus() {
    // Thirteen menus, each a control name and a caption whose ampersand marks the access key; for
    // example, "Swim-&Times" gives T.
    static const std::vector<MenuBarMenu> menus = {
        {"Mnuswimmers", "&Swimmers"},
        {"mnutimes", "Swim-&Times"},
        {"mnuswaps", "S&wap-Swim-Times"},
        {"mnuTarget", "Tar&gets"},
        {"mnuSplittimes", "Split Ti&mes"},
        {"mnudistancediary", "&Training Sessions"},
        {"mnusquad", "S&quad"},
        {"mnupo", "&Print-Outs"},
        {"mnuPersonalData", "&Personal Data"},
        {"mnulongdistance", "&Long Distance"},
        {"Bikeandrun", "&Bike and Run"},
        {"mnucontrol", "&Control"},
        {"mnuhelp", "&Help"},
    };
    return menus;
}

namespace {

using enum MenuSound;
using enum Refresh;
using enum MenuAction;

// Each entry's menu, control name, caption and sound, and the refresh after its
// screen has closed or the command it runs.
const MenuEntry kEntries[] = {
    {"Mnuswimmers", "mnucreateswimmer", "&Create new swimmer.", Menu, C},
    {"Mnuswimmers", "mnushowswimmers", "&Show swimmers.", Menu, None},
    {"Mnuswimmers", "mnupicturechange", "&Amend swimmers's details.", Menu, S},
    {"Mnuswimmers", "mnudeleteswimmer", "&Delete a swimmer.", Delete, D},
    {"mnutimes", "mnurecordtimes", "&Log Swim Times.", Menu, S},
    {"mnutimes", "mnushowtimes", "&Show Swim Times.", Menu, S},
    {"mnutimes", "mnucompareswimtimes", "&Compare Swim Times.", Start, S},
    {"mnutimes", "mnucomparecourses", "Compare Swim Times &Per Course.", Start, S},
    {"mnutimes", "mnutrends", "Show Swim Time Trends.", Menu, S},
    {"mnutimes", "mnudeleteswimtimes", "&Delete or Edit Swim Times.", Delete, S},
    {"mnuswaps", "mnusend", "Create a &Best-Time-File.", Menu, S},
    {"mnuswaps", "mnuexportalltimes", "Create an &All-Times-File.", Menu, S},
    {"mnuswaps", "mnuimport", "&Import a Time-File.", Menu, I},
    {"mnuTarget", "mnusettargets", "&Set Target Times.", Menu, S},
    {"mnuTarget", "mnushowtargets", "Show Targets &vs Best Times.", Menu, S},
    {"mnuTarget", "mnuimporttargets", "&Import Target Times", Menu, S},
    {"mnuSplittimes", "mnuTargetsplits", "Set &Target Splits", Menu, S},
    {"mnuSplittimes", "mnushowtargetsplits", "Show &Target Splits", Menu, S},
    {"mnuSplittimes", "mnushowsplits", "Show &Logged Split Times.", Menu, S},
    {"mnuSplittimes", "mnudeletesplits", "&Delete logged Split Times.", Delete, S},
    {"mnudistancediary", "mnulogdistance", "&Log Training Session.", Menu, S},
    {"mnudistancediary", "mnuspecificsession", "Show Specific Session Details.", Menu, S},
    {"mnudistancediary", "mnushowdistances", "Show &Monthly Training distances.", Menu, S},
    {"mnudistancediary", "mnuweekly", "Show &Weekly Training distances", Menu, S},
    {"mnudistancediary", "mnushowalldistances", "&Show Selected Session entries.", Menu, S},
    {"mnudistancediary", "mnuexporttrain", "E&xport Training Sessions.", Menu, S},
    {"mnudistancediary", "mnueditdeletetraining", "&Delete or Edit Training Sessions.", Delete, S},
    {"mnusquad", "Mnushowsquadtimes", "Swimmers Times", Menu, None},
    {"mnupo", "mnuprintouts", "&Print-Outs", Menu, S},
    {"mnupo", "mnuprintthis", "Print this screen", Silent, PrintScreen},
    {"mnuPersonalData", "mnumainpersdata", "&Log Personal Data", Menu, S},
    {"mnuPersonalData", "mnugraphpdata", "&Graph Personal Data", Menu, S},
    {"mnuPersonalData", "mnumaincv", "&Swimming  CV", Start, S},
    {"mnulongdistance", "mnumaintlong", "&Log Long Distance Swims", Start, S},
    {"mnulongdistance", "mnulonganalysis", "Long &Distance Analysis", Start, S},
    {"mnulongdistance", "mnulonganalysisgraph", "Long Distance &Analysis Graphs", Start, S},
    {"mnulongdistance", "mnugraphlong", "&Graph Weekly Long Distance Swims", Start, S},
    {"mnulongdistance", "mnugraphmonlong", "Graph &Monthly Long Distance Swims", Start, S},
    {"Bikeandrun", "mnubikerun", "&Log Bike and Run Sessions", Start, S},
    {"Bikeandrun", "mnubikerunanalysis", "&Bike Run Analysis", Start, S},
    {"Bikeandrun", "mnubranalysisgraph", "&Graphical Analysis of Bike and Run Data", Start, S},
    {"Bikeandrun", "mnubikerunweekgraph", "Graph &weekly distances", Start, S},
    {"mnucontrol", "mnumaintcontrol", "&Maintain the Control Settings.", Menu, K},
    {"mnucontrol", "mnudatabase", "&Database utilities.", Menu, H},
    {"mnucontrol", "mnushowtips", "&Show Tips", Menu, None},
    {"mnuhelp", "mnuhelpcontents", "Contents.", Silent, HelpContents},
    {"mnuhelp", "mnuabout", "About Kestrova.", Silent, None},
    {"mnuhelp", "mnuweb", "&Kestrova on the Web.", Menu, None},
    {"mnuhelp", "mnunew", "&Whats new in this release.", Menu, None},
};

}  // namespace

const std::vector<MenuEntry>& main_menu_entries() {
    // Copies the fixed array into a vector once, keeping its row order. An array row such as the
    // one for "mnuabout" ends in Silent, None; None exists only in Refresh, so that row takes the
    // Refresh constructor and opens a screen. "mnuprintthis" and "mnuhelpcontents" pass a
    // MenuAction instead and open no screen.
    static const std::vector<MenuEntry> entries(std::begin(kEntries), std::end(kEntries));
    return entries;
}

const std::vector<ToolbarButton>& main_toolbar_buttons() {
    // Each non-null entry repeats the control name of a row in the menu table, such as
    // "mnuprintouts" for the print button; the two null entries match no row.
    static const std::vector<ToolbarButton> buttons = {
        {"swimmer", "Create Swimmer.", "mnucreateswimmer"},
        {"logtimes", "Log Swim Times", "mnurecordtimes"},
        {"targets", "Set Target Times", "mnusettargets"},
        {"sessions", "Log Training Session.", "mnulogdistance"},
        {"print", "Print outs", "mnuprintouts"},
        {"trends", "Swim Times Trends", "mnutrends"},
        {"weekly", "Weekly Swim Distance", "mnuweekly"},
        {"web", "Kestrova on the web", "mnuweb"},
        {"cv", "Swimming CV", "mnumaincv"},
        {"pdata", "Personal Data", "mnumainpersdata"},
        {"tri", "Bike and Run Logging", "mnubikerun"},
        {"ldswim", "Long Distance Swims", "mnumaintlong"},
        {"sbrgraf", "Switch to Swim Bike Run Graph", nullptr},
        {"timesmatrix", "Switch to Times Matrix", nullptr},
    };
    return buttons;
}

ScreenFactory MenuEntry::make() const {
    // The dispatch table is asked on every call instead of the factory being stored, so
    // available() always follows the table. For a command entry, available() returns before
    // calling make(), because the action test short-circuits.
    return entry_screen(control);
}

const MenuEntry* find_menu_entry(const QString& control) {
    // A linear search in table order that returns the first entry whose control matches.
    for (const MenuEntry& entry : main_menu_entries()) {
        // Comparing a QString with a QLatin1String is exact and case-sensitive. The returned
        // pointer points into the static vector, so it stays valid for the program's life.
        if (control == QLatin1String(entry.control)) return &entry;
    }
    // Null for any name that is not in the table, so callers must check the result before using
    // it.
    return nullptr;
}
