#pragma once

#include <QString>
#include <QStringList>

// Names the program compares "without regard to case" (swimmers, templates)
// are the same when they differ only in the case of any letter, accented or
// not ("Élan" and "élan"), and however their accents were composed. The
// database's own case-blind comparison folds plain ASCII letters only, so such
// comparisons are made here.
QString folded_name(const QString& name);
bool same_name(const QString& a, const QString& b);

// A name folded further, for names from outside files, which must not pass
// for another swimmer by looking alike: blanks trimmed and each run made one,
// the Unicode compatibility form (a full-width "Ａ" is "A", a no-break space a
// blank, a ligature its letters), and case folded. Two names that fold alike
// name one swimmer.
QString look_alike_name(const QString& name);

inline const QString kSelectSwimmer = QStringLiteral("You must select a swimmer.");

// Whether a swimmer box's text names one of the listed (the user's own)
// swimmers; its initial text "Swimmer" and an empty box do not.
bool is_listed_swimmer(const QString& swimmer, const QStringList& listed);
