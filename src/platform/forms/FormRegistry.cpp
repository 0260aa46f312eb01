/*
 * Keeps the loaded windows in order, a factory for each class and the main window. Load creates a
 * window, lists it and then raises its load event. Remove only takes a window off the list and
 * does not delete it, while DestroyAll deletes those still listed.
 */
#include "forms/FormRegistry.h"

#include "forms/MDIForm.h"
#include "forms/detail/Internal.h"
#include "forms/detail/WindowState.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace forms {

namespace {

std::vector<Window*>& LoadedList() {
    static std::vector<Window*> loaded;
    return loaded;
}

std::unordered_map<std::type_index, std::function<Window*()>>& Factories() {
    static std::unordered_map<std::type_index, std::function<Window*()>> factories;
    return factories;
}

MDIForm* g_main = nullptr;
bool g_quitHooked = false;

}  // namespace

Window* FormRegistry::Find(std::type_index type) {
    for (Window* window : LoadedList()) {
        if (window->s_->type == type) return window;
    }
    return nullptr;
}

Window& FormRegistry::Load(std::type_index type, const std::function<Window*()>& make) {
    // Without an application object the hook is left for a later Load to install.
    if (!g_quitHooked && QCoreApplication::instance()) {
        g_quitHooked = true;
        QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit,
                         [] { DestroyAll(); });
    }
    // emplace keeps the first factory stored for a type, which Reload uses later.
    Factories().emplace(type, make);
    std::unique_ptr<Window> made(make());
    Window* window = made.release();
    // Type, flag and list entry are set before the load event, so that a Get of the same class
    // inside Form_Load finds this window instead of creating a second one.
    window->s_->type = type;
    window->s_->loaded = true;
    LoadedList().push_back(window);
    if (auto* main = dynamic_cast<MDIForm*>(window)) g_main = main;
    detail::Raise([window] { window->RaiseLoad(); });
    return *window;
}

Window* FormRegistry::Reload(const Window& unloaded) {
    if (Window* loaded = Find(unloaded.s_->type)) return loaded;
    auto factory = Factories().find(unloaded.s_->type);
    if (factory == Factories().end()) return nullptr;
    return &Load(unloaded.s_->type, factory->second);
}

// Returns a copy, so callers can load or unload windows while walking through it.
std::vector<Window*> FormRegistry::Loaded() { return LoadedList(); }

MDIForm* FormRegistry::Main() { return g_main; }

void FormRegistry::Remove(Window* window) {
    auto& loaded = LoadedList();
    loaded.erase(std::remove(loaded.begin(), loaded.end(), window), loaded.end());
    if (window == g_main) g_main = nullptr;
}

void FormRegistry::DestroyAll() {
    std::vector<Window*> loaded;
    // The list is emptied before anything is deleted, so a lookup made during destruction cannot
    // return a dying window. Clearing the loaded flags also stops control events.
    loaded.swap(LoadedList());
    for (Window* window : loaded) window->s_->loaded = false;
    // The children first: the main window's widget owns their frames.
    for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
        if (*it != g_main) delete *it;
    }
    MDIForm* main = g_main;
    g_main = nullptr;
    delete main;
    detail::DestroyAllNow();
}

std::vector<Window*> LoadedForms() { return FormRegistry::Loaded(); }

MDIForm* MainWindow() { return FormRegistry::Main(); }

}  // namespace forms
