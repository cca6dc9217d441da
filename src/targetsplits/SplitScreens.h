#pragma once

class Database;
class QComboBox;

// What the four split screens share.

// The stroke list: every stored stroke in stored order, the first chosen.
void fill_stroke_list(Database& db, QComboBox* list);

// The distance list of the split screens: the stored distances above 50 (a
// shorter swim has no splits to show), in stored order, the first chosen; each
// entry keeps its number as item data.
void fill_split_distance_list(Database& db, QComboBox* list);
