#include "screenkit/QtScreenOpener.h"

#include "platform/FocusReturn.h"
#include "screenkit/Screen.h"

namespace {

class QtScreenOpener : public ScreenOpener {
public:
    void open(Screen& screen) override {
        // The window below gets its focus back, whether the screen closed
        // itself (perhaps behind a box) or the user closed it.
        FocusReturn focusBack;
        if (!screen.guardedLoad()) return;
        screen.exec();
    }
};

}  // namespace

std::unique_ptr<ScreenOpener> make_qt_screen_opener() {
    return std::make_unique<QtScreenOpener>();
}

Services make_qt_services() {
    Services services = make_platform_services();
    services.opener = make_qt_screen_opener();
    return services;
}
