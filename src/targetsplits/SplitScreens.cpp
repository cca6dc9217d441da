/*
 * Fills the stroke and split-distance pick lists of the split screens from the database. Each list
 * is cleared first and ends with its first entry chosen.
 */
#include "targetsplits/SplitScreens.h"

#include <QComboBox>

#include "common/SwimTime.h"
#include "store/TimeRecords.h"
#include "targetsplits/TargetLists.h"

void fill_stroke_list(Database& db, QComboBox* list) {
    list->clear();
    list->addItems(stored_strokes(db));
    // An empty list gets index -1, so no entry shows as chosen.
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

void fill_split_distance_list(Database& db, QComboBox* list) {
    list->clear();
    for (const QString& distance : distance_texts(db, 50)) {
        // The shown text is the digit string and the item data is leading_number of it, converted
        // to int.
        list->addItem(distance, int(leading_number(distance)));
    }
    list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}
