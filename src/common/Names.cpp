#include "common/Names.h"

QString folded_name(const QString& name) {
    return name.normalized(QString::NormalizationForm_C).toCaseFolded();
}

bool same_name(const QString& a, const QString& b) {
    return folded_name(a) == folded_name(b);
}

QString look_alike_name(const QString& name) {
    return name.normalized(QString::NormalizationForm_KC)
        .toCaseFolded()
        .normalized(QString::NormalizationForm_KC)
        .simplified();
}

bool is_listed_swimmer(const QString& swimmer, const QStringList& listed) {
    return !swimmer.isEmpty() && swimmer != QLatin1String("Swimmer") && listed.contains(swimmer);
}
