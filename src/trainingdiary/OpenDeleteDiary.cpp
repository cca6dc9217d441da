/*
 * Plays the delete sound, then opens FrmDeleteDiary modally and returns the screen's result.
 */
#include "trainingdiary/OpenDeleteDiary.h"

#include "screenkit/AppServices.h"
#include "screenkit/HandOver.h"
#include "trainingdiary/FrmDeleteDiary.h"

int open_deletediary(AppContext& app, QWidget* parent) {
    play_sound(app, QStringLiteral("boo.wav"));
    FrmDeleteDiary screen(app, parent);
    return open_handed_over(app, screen);
}
