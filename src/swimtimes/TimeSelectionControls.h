#pragma once

class Database;
class QButtonGroup;
class QComboBox;

// The selection controls the time screens share.

// Fills the stroke and distance lists: "All strokes" and "All distances"
// first (chosen), then the stored strokes and distances, each distance keeping
// its number as item data.
void fill_event_lists(Database& db, QComboBox* strokes, QComboBox* distances);

// Ticks the course option of the settings' normal course ("SC", "LC", "SY" in
// the group's order), short course when there is no settings row, and none
// when the stored value is none of the three.
void check_normal_course(Database& db, QButtonGroup* courses);
