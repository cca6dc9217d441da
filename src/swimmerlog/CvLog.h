#pragma once

#include <QDate>
#include <QString>

#include "store/CvData.h"

// The logic of the swimming-CV screen.

// The texts of the CV screen's boxes, as typed.
struct CvTexts {
    QString event;
    QString location;
    QString details;
    QString distance;
    QString stroke;
    QString time;
    QString note;
};

// Whether the entry has the one text it needs, an event (blanks alone are no
// event).
bool cv_has_event(const CvTexts& texts);

// The entry Save stores: every text without the blanks around it.
CvEntry cv_entry(const CvTexts& texts, const QString& swimmer, const QDate& date);

// The texts an entry shows in the boxes when it is opened to be amended.
CvTexts cv_texts(const CvEntry& entry);
