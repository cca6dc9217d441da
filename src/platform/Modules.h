#pragma once

#include <QByteArray>
#include <QString>
#include <future>
#include <memory>
#include <optional>
#include <string>

// The program's three modules: shared libraries beside the GUI library in the
// program's folder that hold what the start does without. The sound player
// needs Qt Multimedia, which brings some thirty libraries of its own (the
// sound server's client, codecs, Kerberos, Qt Network); the printer needs Qt
// Print Support; the charts' drawing needs Qt Charts, which brings the Qt
// OpenGL libraries. Kept out of the GUI library, none is mapped before the
// first sound, the first print or the first chart. Each module exports one
// factory, extern "C", that makes its service or, for the charts, one chart's
// drawing (the caller owns it); the module stays loaded.
inline constexpr char kSoundModule[] = "libkestrova_sound.so";
inline constexpr char kSoundFactory[] = "kestrova_make_sound_service";
inline constexpr char kPrintModule[] = "libkestrova_print.so";
inline constexpr char kPrintFactory[] = "kestrova_make_printer_service";
inline constexpr char kChartModule[] = "libkestrova_chart.so";
inline constexpr char kChartFactory[] = "kestrova_make_chart_drawing";

// The folder the GUI library was loaded from: the program's folder, or a
// copy of it, whoever loaded the library (the program, a test, a benchmark).
QString module_folder();

// One module of a folder, loaded at most once and never unloaded. It is used
// from one thread; only the loading itself may run on a thread of its own.
class ModuleLoader {
public:
    // The module `fileName` of `folder` (empty: module_folder()), whose
    // factory is named `factory`.
    ModuleLoader(const char* fileName, const char* factory, const QString& folder = {});
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    // Starts loading on a thread of its own and returns at once; nothing when
    // a load has begun already.
    void loadInBackground();
    // The module's factory: waits for a load under way, or loads now. Null
    // when the module is missing or would not load; a failed load is not
    // tried again.
    void* factory();

    QString path() const { return m_path; }
    // Why the module did not load; empty when it did, or has not been tried.
    QString error() const;

private:
    struct Loaded {
        void* factory = nullptr;
        std::string error;
    };
    static Loaded load(const std::string& path, const std::string& factory);

    QString m_path;
    std::string m_factoryName;
    std::future<Loaded> m_loading;
    std::optional<Loaded> m_loaded;
};

// The service a module's factory makes, made on first use.
template <class Service>
class ModuleService {
public:
    ModuleService(const char* fileName, const char* factory, const QString& folder = {})
        : m_loader(fileName, factory, folder) {}

    ModuleLoader& loader() { return m_loader; }
    // Null when the module did not load.
    Service* get() {
        if (!m_made) {
            m_made = true;
            if (void* factory = m_loader.factory()) {
                m_service.reset(reinterpret_cast<Service* (*)()>(factory)());
            }
        }
        return m_service.get();
    }

private:
    ModuleLoader m_loader;
    std::unique_ptr<Service> m_service;  // made by the module's code; gone before the loader
    bool m_made = false;
};
