#pragma once

// What assistive technology reads of a label.
//
// A value label shows what the program fills in (a figure, a total, a date, a
// name, a best time) and carries as its accessible name the caption a sighted
// user reads for it. Qt names a label by its accessible name alone, so a
// screen reader would speak the caption where the label shows the value, and
// never the value. Once installed, every label reports what Qt reports for it,
// but a value label that shows a value is named by that value, as a label
// without an accessible name is named by its text; its caption becomes its
// description, and the label beside it that reads the caption (a shown label
// of the same parent) is its label, and it theirs (the labelled-by and
// label-for relations). A value label that shows nothing has no name, as an
// empty label has none. When the shown value changes, the label tells
// assistive technology of its new name as it is next drawn.

#include <QString>

class QAccessibleEvent;
class QLabel;

// Installs the accessible interface of every label. Call it once the
// QApplication exists: the factory installed last is asked first, and Qt's own
// for widgets comes with the application.
void install_label_accessibility();

// Takes it out again: labels whose interface is first asked for afterwards get
// Qt's own.
void remove_label_accessibility();

// A caption as it is heard: a mnemonic mark '&' taken out, "&&" read as one
// '&'.
QString without_mnemonics(const QString& text);

// A caption or a shown text as two are compared: case, spacing and a closing
// colon or full stop aside.
QString comparable_caption(QString text);

// The text a label shows, as plain text with its mnemonic marks taken out and
// its white space simplified; empty for a picture, a movie or an empty label.
QString shown_label_text(const QLabel& label);

// A text label whose accessible name, its caption, is not the text it shows
// (which may be nothing yet).
bool is_value_label(const QLabel& label);

// Where a label's news goes that its shown value (its name) changed; Qt's accessibility
// update unless replaced (tests see the news here). Returns the sink replaced.
using AccessibleUpdateSink = void (*)(QAccessibleEvent* event);
AccessibleUpdateSink set_label_update_sink(AccessibleUpdateSink sink);
