// The sound module (libkestrova_sound.so, platform/Modules.h): the player on
// Qt Multimedia, made on the main thread at the first sound.
#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include "platform/Services.h"

namespace {

// One sound effect per file, kept for the next time the file plays.
class QtSoundService : public SoundService {
public:
    void play(const QString& path) override {
        if (!QFileInfo::exists(path)) return;
        QPointer<QSoundEffect>& effect = m_effects[path];
        if (!effect) {
            effect = new QSoundEffect(qApp);
            effect->setSource(QUrl::fromLocalFile(path));
        }
        effect->play();
    }

private:
    QHash<QString, QPointer<QSoundEffect>> m_effects;
};

}  // namespace

extern "C" SoundService* kestrova_make_sound_service() {
    return new QtSoundService;
}
