/*
 * Turns the stored race distances into digit strings, keeping only those greater than `over` in
 * their stored order; with over 0 every positive distance stays.
 */
#include "targetsplits/TargetLists.h"

#include "store/TimeRecords.h"

QStringList distance_texts(Database& db, int over) {
    QStringList texts;
    for (const int distance : stored_distances(db)) {
        if (distance > over) texts << QString::number(distance);
    }
    return texts;
}
