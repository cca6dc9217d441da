#pragma once

// What assistive technology reads of a list box (a combo box).
//
// On Linux Qt names a combo box by the item it shows, and leaves its caption
// to a label relation; and a screen reader takes the item a pick-only list
// shows from its text (or its selection), which Qt does not give, never from
// its value: a labelled swimmer list is heard as "Swimmer combo box", never
// the swimmer. Once installed, a combo box is named by its accessible name if
// it has one, else by the caption of the label whose buddy it is (as that
// label reads now, its mnemonic mark taken out and its blanks made single),
// else as Qt names other controls. Its label relation names that label alone,
// and only while the label's caption is its name: a list named otherwise (or
// sitting in a titled frame) is heard by its name, not by a label that says
// less. A pick-only list gives the item it shows as read-only text (empty
// while it shows none, or only its placeholder) and tells assistive
// technology whenever that item changes (a pick, a key, the program setting
// it, the list refilled): a screen reader says "Stroke combo box.
// Breaststroke." as the focus comes to the list, and again as the list takes
// the focus back from its opened list after a pick. An editable list's
// text is its line edit's, which Qt reads and reports itself. The item is its
// value too. In all else (its parts, its state, opening its list) it reads as
// Qt reads it.

// Installs the accessible interface of every combo box. Call it once the
// QApplication exists: the factory installed last is asked first, and Qt's own
// for widgets comes with the application.
void install_combo_box_accessibility();

// Takes it out again: combo boxes whose interface is first asked for
// afterwards get Qt's own.
void remove_combo_box_accessibility();
