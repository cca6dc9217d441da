#pragma once

// What assistive technology reads of a group box.
//
// Qt names a group box by its accessible name, else by the title of the group
// box it sits in, and by its own title only where neither gives a name: a
// screen reader hears every inner frame by the outer frame's caption. Once
// installed, a group box is named by its accessible name if it has one, else
// by its own title (its mnemonic mark taken out), and an untitled frame by
// nothing. In all else (its role, a check box title's state and action, the
// controls it labels) it reads as Qt reads it.

// Installs the accessible interface of every group box. Call it once the
// QApplication exists: the factory installed last is asked first, and Qt's own
// for widgets comes with the application.
void install_group_box_accessibility();

// Takes it out again: group boxes whose interface is first asked for
// afterwards get Qt's own.
void remove_group_box_accessibility();
