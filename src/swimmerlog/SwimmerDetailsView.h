#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "common/Dates.h"
#include "swimmerlog/SwimmerPicture.h"
#include "swimmerlog/SwimmerRecords.h"

// A swimmer as the browser and the delete screen show one: the detail boxes,
// the main-swimmer tick and the picture, hidden when there is none or it
// cannot be read (nothing is said then). A null swimmer empties them all.
// `Form` is either screen's form: both name their controls alike.
template <typename Form>
void show_swimmer_details(Form& form, const SwimmerRecord* swimmer, bool mainSwimmer) {
    const SwimmerRecord none;
    const SwimmerRecord& shown = swimmer ? *swimmer : none;
    form.txtfullname->setText(shown.fullname);
    form.txtfirstname->setText(shown.christianname);
    form.txtlastname->setText(shown.surname);
    form.txtgender->setText(gender_text(shown.gender));
    form.txtdateofbirth->setText(short_date(shown.Dateofbirth));
    form.Txtgrade->setText(shown.Grade);
    form.Txtclub->setText(shown.Club);
    form.chkmainswimmer->setChecked(swimmer && mainSwimmer);

    const QImage picture = has_picture(shown.image) ? load_swimmer_picture(shown.image) : QImage();
    if (picture.isNull()) {
        form.Imageswimmer->clear();
        form.Imageswimmer->hide();
    } else {
        form.Imageswimmer->setPixmap(QPixmap::fromImage(picture));
        form.Imageswimmer->show();
    }
}
