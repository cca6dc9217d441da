#include "common/Names.h"

QString folded_name(const QString& name) {
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

bool same_name(const QString& a, const QString& b) {
    return folded_name(a) == folded_name(b);
}

bool is_listed_swimmer(const QString& swimmer, const QStringList& listed) {
    return !swimmer.isEmpty() && swimmer != QLatin1String("Swimmer") && listed.contains(swimmer);
}
