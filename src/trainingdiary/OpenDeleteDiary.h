#pragma once

class QWidget;
struct AppContext;

// How another screen opens the screen that deletes a swimmer's training
// sessions between two dates (FrmDeleteDiary): the delete sound plays (unless
// sounds are off) and the screen opens modally. Returns the screen's result
// once it has closed.
int open_deletediary(AppContext& app, QWidget* parent);
