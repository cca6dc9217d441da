#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <vector>

// Every handler the event loop calls runs inside the program's error
// handling: a signal is connected through Screen::on or connect_guarded
// (screenkit/ErrorBoundary.h), which catch what the handler throws. A plain
// QObject::connect, QTimer::singleShot or QMetaObject::invokeMethod under src/
// is allowed only where it is listed below with why its handler cannot fail
// (it forwards a signal, or touches neither the store nor a file). So a new
// plain connection is a decision: connect it through the boundary, or list it.
// src/platform is not read: it cannot reach the kit, and it reads no store.

namespace {

// A plain connection that may stay: the file, a piece of the call that tells it
// from the file's others, and why its handler cannot fail.
struct Allowed {
    const char* file;  // from src/
    const char* call;  // a piece of the call, its blanks as one
    const char* why;
};

const Allowed kAllowed[] = {
    {"screenkit/ErrorBoundary.h", "QObject::connect( sender, signal, context,",
     "the boundary itself"},
    {"screenkit/Screen.cpp", "&Screen::tellOpeningBoxes", "tells the boxes load() held"},
    {"swimtimes/TimeListScreens.h", "run_guarded(app,", "reports through the boundary"},
    // Signals passed on to a handler connected through the boundary.
    {"shell/GraphFrame.cpp", "&QDateEdit::dateChanged, this, &GraphFrame::weekChanged",
     "a signal passed on"},
    {"shell/GraphFrame.cpp", "&QRadioButton::clicked, this, &GraphFrame::redrawAsked",
     "a signal passed on"},
    {"shell/GraphFrame.cpp", "&QPushButton::clicked, this, &GraphFrame::redrawAsked",
     "a signal passed on"},
    {"shell/MatrixPanel.cpp", "emit timeChosen(", "a signal passed on"},
    {"screenkit/CourseOptions.cpp", "emit courseChosen(", "a signal passed on"},
    {"screenkit/EventSelection.cpp", "&QComboBox::activated, this, &EventSelection::picked",
     "a signal passed on"},
    {"screenkit/EventSelection.cpp", "&CourseOptions::courseChosen, this, &EventSelection::picked",
     "a signal passed on"},
    // Handlers that only keep a value or change a control.
    {"screenkit/EventSelection.cpp", "app.state.current_stroke =", "keeps the pick"},
    {"screenkit/EventSelection.cpp", "app.state.current_distance =", "keeps the pick"},
    {"screenkit/EventSelection.cpp", "app.state.current_course =", "keeps the pick"},
    {"screenkit/Widgets.cpp", "app.state.current_swimmer =", "keeps the pick"},
    {"swimtimes/ComparisonScreens.cpp", "app.state.current_swimmer =", "keeps the pick"},
    {"targetsplits/Frmdeletesplits.cpp", "&QComboBox::activated, this, due", "marks a button"},
    {"targetsplits/Frmdeletesplits.cpp", "&CourseOptions::courseChosen, this, due",
     "marks a button"},
    {"targetsplits/Frmdeletesplits.cpp", "&QRadioButton::clicked, this, due", "marks a button"},
    {"targetsplits/Frmshowsplits.cpp", "&QComboBox::activated, this, [this] { selectionChanged",
     "marks a button"},
    {"targetsplits/Frmshowsplits.cpp", "if (on) selectionChanged();", "marks a button"},
    {"targetsplits/TextTable.cpp", "grow_columns_to_fit(view)", "widens columns"},
    {"swimtimes/frmlogtimes.cpp", "m_ui->Txtevent, &QLineEdit::clear", "empties a box"},
    {"swimtimes/frmlogtimes.cpp", "m_ui->Txtmemo, &QPlainTextEdit::clear", "empties a box"},
    {"trisessions/TriLogScreen.cpp", "m_pendingFill = box;", "notes the box typed in"},
    {"trainingdiary/StartTimeBox.cpp", "describe();", "describes the box"},
    {"screenkit/TimeEntry.cpp", "checkBox(which);", "checks a typed time"},
    {"screenkit/UpDownArrows.cpp", "stepBy(direction);", "steps a number box"},
    {"screenkit/KeyFilters.cpp", "m_now = line->text();", "keeps a box's text"},
    {"screenkit/KeyFilters.cpp", "&QLineEdit::textEdited, this, [this, line] { adjust(line);",
     "holds a box to its limit"},
    {"screenkit/KeyFilters.cpp", "adjust(plain);", "holds a box to its limit"},
    {"screenkit/KeyFilters.cpp", "adjust(rich);", "holds a box to its limit"},
    {"screenkit/KeyFilters.cpp", "m_userInput = false;", "ends a typed key's turn"},
    {"screenkit/LabelAccessibility.cpp", "m_lastHeard.remove(gone);", "forgets a label"},
    {"screenkit/LeaveCheck.cpp", "holdsFocus(box)", "tells a screen reader"},
    {"screenkit/DateBox.cpp", "enter(QGuiApplication::clipboard()->text());",
     "puts a pasted text in the box"},
    {"screenkit/ComboBoxAccessibility.cpp", "tellShownItem();", "tells a screen reader"},
    {"screenkit/QtChartModule.cpp", "&QChart::plotAreaChanged", "lays out a chart"},
};

// The source without its comments.
QString withoutComments(const QString& source) {
    static const QRegularExpression comments(QStringLiteral(R"(//[^\n]*|/\*.*?\*/)"),
                                             QRegularExpression::DotMatchesEverythingOption);
    return QString(source).replace(comments, QString());
}

struct PlainCall {
    QString file;
    int line = 0;
    QString text;  // the call, its blanks as one
};

std::vector<PlainCall> plainCalls() {
    static const QRegularExpression start(
        QStringLiteral(R"((?<![\w:])(?:QObject::)?connect\s*\(|QTimer::singleShot\s*\()"
                       R"(|QMetaObject::invokeMethod\s*\()"));
    std::vector<PlainCall> calls;
    const QString root = QStringLiteral(KESTROVA_SOURCE_DIR);
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString file = path.mid(root.size() + 1);
        if (file.startsWith(QLatin1String("platform/"))) continue;
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << "cannot read " << path.toStdString();
            continue;
        }
        const QString code = withoutComments(QString::fromUtf8(source.readAll()));
        for (auto match = start.globalMatch(code); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            qsizetype end = found.capturedEnd();
            for (int depth = 1; depth > 0 && end < code.size(); ++end) {
                if (code.at(end) == QLatin1Char('(')) ++depth;
                if (code.at(end) == QLatin1Char(')')) --depth;
            }
            const QString call = code.mid(found.capturedStart(), end - found.capturedStart());
            calls.push_back({file,
                             int(code.left(found.capturedStart()).count(QLatin1Char('\n'))) + 1,
                             call.simplified()});
        }
    }
    return calls;
}

TEST(ErrorBoundary, EveryPlainConnectionIsListedWithWhyItCannotFail) {
    const std::vector<PlainCall> calls = plainCalls();
    ASSERT_GT(calls.size(), std::size(kAllowed) / 2) << "the sources were read";
    std::vector<int> used(std::size(kAllowed), 0);
    for (const PlainCall& call : calls) {
        int matches = 0;
        for (std::size_t i = 0; i < std::size(kAllowed); ++i) {
            if (call.file == QLatin1String(kAllowed[i].file) &&
                call.text.contains(QLatin1String(kAllowed[i].call))) {
                ++matches;
                ++used[i];
            }
        }
        EXPECT_EQ(matches, 1) << "src/" << call.file.toStdString() << ":" << call.line << ": "
                              << call.text.left(120).toStdString()
                              << (matches == 0 ? "\n  is connected past the error boundary: use "
                                                 "Screen::on or connect_guarded, or list it here"
                                               : "\n  matches more than one listed call");
    }
    for (std::size_t i = 0; i < std::size(kAllowed); ++i) {
        EXPECT_EQ(used[i], 1) << "listed but not found once: " << kAllowed[i].file << ": "
                              << kAllowed[i].call;
    }
}

}  // namespace
