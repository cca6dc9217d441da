#include "platform/Modules.h"

#include <dlfcn.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString module_folder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&module_folder), &info) == 0 || !info.dli_fname) {
        return {};
    }
    return QFileInfo(QFile::decodeName(info.dli_fname)).absolutePath();
}

ModuleLoader::ModuleLoader(const char* fileName, const char* factory, const QString& folder)
    : m_path(QDir(folder.isEmpty() ? module_folder() : folder)
                 .absoluteFilePath(QString::fromLatin1(fileName))),
      m_factoryName(factory) {}

// A load under way ends before the loader goes.
ModuleLoader::~ModuleLoader() {
    if (m_loading.valid()) m_loading.wait();
}

void ModuleLoader::loadInBackground() {
    if (m_loading.valid() || m_loaded) return;
    // Copies only: the thread touches nothing of the loader's.
    m_loading = std::async(std::launch::async, &ModuleLoader::load,
                           QFile::encodeName(m_path).toStdString(), m_factoryName);
}

void* ModuleLoader::factory() {
    if (!m_loaded) {
        m_loaded = m_loading.valid() ? m_loading.get()
                                     : load(QFile::encodeName(m_path).toStdString(), m_factoryName);
    }
    return m_loaded->factory;
}

QString ModuleLoader::error() const {
    return m_loaded ? QString::fromLocal8Bit(m_loaded->error.c_str()) : QString();
}

// Every symbol is bound now, on the loading thread, rather than at the first
// call; the module's own names stay its own.
ModuleLoader::Loaded ModuleLoader::load(const std::string& path, const std::string& factory) {
    Loaded loaded;
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        loaded.error = why ? why : "the module could not be loaded";
        return loaded;
    }
    loaded.factory = dlsym(handle, factory.c_str());
    if (!loaded.factory) {
        const char* why = dlerror();
        loaded.error = why ? why : "the module has no " + factory;
    }
    return loaded;
}
