#pragma once

#include <QString>

// Names the program compares "without regard to case" (swimmers, templates)
// are the same when they differ only in the case of any letter, accented or
// not ("Élan" and "élan"), and however their accents were composed. The
// database's own case-blind comparison folds plain ASCII letters only, so such
// comparisons are made here.
QString folded_name(const QString& name);
bool same_name(const QString& a, const QString& b);
