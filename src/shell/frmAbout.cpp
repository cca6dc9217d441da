/*
 * Implements the about box. The constructor sets up the form, places the splash picture inside the
 * picture button and wires the three buttons. load fills in the title and the version, and
 * StartSysInfo tells the user when the system-information service cannot start.
 */
#include "shell/frmAbout.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "shell/SplashPicture.h"
#include "shell/WalkThrough.h"
#include "ui_frmAbout.h"

namespace {

const QString kProgramTitle = QStringLiteral("Kestrova");

}  // namespace

QString version_text(const QString& version) {
    QStringList numbers;
    for (const QString& part : version.split(QLatin1Char('.')).mid(0, 3)) {
        numbers << QString::number(part.toInt());
    }
    return QStringLiteral("Version ") + numbers.join(QLatin1Char('.'));
}

frmAbout::frmAbout(AppContext& app, QWidget* parent)
    : Screen(app, parent), m_ui(std::make_unique<Ui::frmAbout>()) {
    m_ui->setupUi(this);
    setHelpContext(610);
    // The box has no minimise or maximise boxes, and with SetFixedSize it keeps the size its
    // layout asks for.
    setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The product picture across the top; clicks on it reach the button. The
    // picture covers the button's face, so the focus is a frame in the margin
    // left around it.
    auto* picture = new QVBoxLayout(m_ui->Image2);
    picture->setContentsMargins(3, 3, 3, 3);
    m_ui->Image2->setStyleSheet(
        QStringLiteral("QPushButton { border: 2px solid transparent; }"
                       "QPushButton:focus { border: 2px dotted black; }"));
    picture->addWidget(new SplashPicture(m_ui->Image2));

    on(m_ui->cmdOK, &QPushButton::clicked, [this] { accept(); });
    on(m_ui->cmdSysInfo, &QPushButton::clicked, [this] { StartSysInfo(); });
    // Clicking the picture runs the walk-through, with this dialog as the parent of every screen
    // it opens.
    on(m_ui->Image2, &QPushButton::clicked, [this] { walk_through_screens(this->app(), this); });
}

frmAbout::~frmAbout() = default;

bool frmAbout::load() {
    setWindowTitle(QStringLiteral("About ") + kProgramTitle);
    m_ui->lblVersion->setText(version_text(QStringLiteral(KESTROVA_VERSION)));
    // The focus starts on OK rather than on the picture button.
    m_ui->cmdOK->setFocus();
    return true;
}

void frmAbout::StartSysInfo() {
    // A false result from the service's start is the only failure that is reported.
    if (!services().systemInfo->start()) {
        services().messages->ok(QStringLiteral("System Information Is Unavailable At This Time."));
    }
}
