#pragma once

// What assistive technology reads of a list box (a combo box).
//
// On Linux Qt names a combo box by the item it shows, and leaves its caption
// to a label relation, which not every screen reader follows: a swimmer list
// is heard as "Ann Lee", a scale list as "1", and a caption the screen sets
// for it is not heard at all. Once installed, a combo box is named by its
// accessible name if it has one, else by the caption of the label whose buddy
// it is (as that label reads now, its mnemonic mark taken out and its blanks
// made single), else as Qt names other controls; the item it shows is its
// value. In all else (its parts, its state, opening its list) it reads as Qt
// reads it.

// Installs the accessible interface of every combo box. Call it once the
// QApplication exists: the factory installed last is asked first, and Qt's own
// for widgets comes with the application.
void install_combo_box_accessibility();

// Takes it out again: combo boxes whose interface is first asked for
// afterwards get Qt's own.
void remove_combo_box_accessibility();
