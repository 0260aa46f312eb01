#pragma once
// A control array: controls of one kind under one name, indexed by number (sparse indexes
// allowed), whose handlers receive the index.
//     forms::ControlArray<forms::TextBox> Text1;
//     Text1.Add(0).Create(this, 1200, 1320, 2400, 288);
//     Text1.Wire(&forms::TextBox::GotFocus, [this](int index) { Text1_GotFocus(index); });
//     Text1.Wire(&forms::TextBox::KeyPress, [this](int index, int& k) { Text1_KeyPress(index, k);
//     }); Text1(3).SetText("...");

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace forms {

template <class T>
class ControlArray {
  public:
    // Adds the element of that index (a design element, or one loaded at run time).
    T& Add(int index) {
        if (elements_.count(index)) {
            throw std::invalid_argument("El elemento " + std::to_string(index) +
                                        " de la matriz de controles ya existe");
        }
        auto& slot = elements_[index];
        slot = std::make_unique<T>();
        slot->SetArrayIndex(index);
        for (auto& wire : wirings_) wire(index, *slot);
        return *slot;
    }

    // The element of that index; throws std::out_of_range when there is none.
    T& operator()(int index) { return At(index); }
    const T& operator()(int index) const { return At(index); }
    T& At(int index) const {
        auto found = elements_.find(index);
        if (found == elements_.end()) {
            throw std::out_of_range("El elemento " + std::to_string(index) +
                                    " de la matriz de controles no existe");
        }
        return *found->second;
    }

    bool Exists(int index) const { return elements_.count(index) != 0; }
    int Count() const { return static_cast<int>(elements_.size()); }
    int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int UBound() const { return elements_.empty() ? -1 : elements_.rbegin()->first; }
    std::vector<int> Indexes() const {
        std::vector<int> out;
        for (const auto& entry : elements_) out.push_back(entry.first);
        return out;
    }
    // Removes an element loaded at run time.
    void Remove(int index) { elements_.erase(index); }

    // Every element in index order.
    void ForEach(const std::function<void(int, T&)>& visit) const {
        for (const auto& entry : elements_) visit(entry.first, *entry.second);
    }

    // Sets one event of every element, present and added later, to a handler that
    // receives the element's index first, then the event's own arguments.
    template <class Event, class Owner, class Handler>
    void Wire(Event Owner::*event, Handler handler) {
        static_assert(std::is_base_of_v<Owner, T>, "the event belongs to another control");
        auto wire = [event, handler](int index, T& element) {
            element.*event = [handler, index](auto&&... args) {
                handler(index, std::forward<decltype(args)>(args)...);
            };
        };
        for (auto& entry : elements_) wire(entry.first, *entry.second);
        wirings_.push_back(wire);
    }

  private:
    std::map<int, std::unique_ptr<T>> elements_;
    std::vector<std::function<void(int, T&)>> wirings_;
};

}  // namespace forms
