#pragma once
// The loaded windows, in load order. A form class is loaded on first use:
//     forms::Get<Inicial>().List1.AddItem(...);   // loads Inicial when it is not loaded
//     forms::Get<Cliente>().Show();
// Get<T>() after T's Unload() makes a fresh instance, its controls at their design values.

#include "forms/Window.h"

#include <functional>
#include <typeindex>
#include <vector>

namespace forms {

class MDIForm;

class FormRegistry {
  public:
    // The loaded instance of exactly that class, or nullptr.
    static Window* Find(std::type_index type);
    // Loads one: constructs it, adds it to the list, runs its load event.
    static Window& Load(std::type_index type, const std::function<Window*()>& make);
    // Loads one of the class that window was made as (for Show() on an unloaded object).
    static Window* Reload(const Window& unloaded);
    static std::vector<Window*> Loaded();
    static MDIForm* Main();
    // Every window at once, without their events (tests' tear-down, the program's end).
    static void DestroyAll();
    // Called by Window::Unload.
    static void Remove(Window* window);
};

template <class T>
T& Get() {
    if (Window* loaded = FormRegistry::Find(typeid(T))) return static_cast<T&>(*loaded);
    return static_cast<T&>(
        FormRegistry::Load(typeid(T), [] { return static_cast<Window*>(new T); }));
}

template <class T>
bool IsLoaded() {
    return FormRegistry::Find(typeid(T)) != nullptr;
}

// The loaded instance, or nullptr (does not load).
template <class T>
T* IfLoaded() {
    return static_cast<T*>(FormRegistry::Find(typeid(T)));
}

// The loaded windows in load order, hidden ones included; the main window first.
std::vector<Window*> LoadedForms();

// The main window, or nullptr before it is loaded.
MDIForm* MainWindow();

}  // namespace forms
