#pragma once
// How the level model reaches the one object of a higher layer that implements one of its interfaces (the
// settings hub, the play loader) without a global of its own: the implementing class tells the interface how to
// find it (through the one static of its own), and the interface asks that each time.

namespace level {

template <class Interface>
class Seam {
public:
    using Finder = Interface* (*)();

    // Sets how the object is found; the implementing class calls it when one wakes.
    static void findWith(Finder finder) { finder_ = finder; }
    // The object; null while no finder is set or the finder has none.
    static Interface* found() { return finder_ ? finder_() : nullptr; }

private:
    static inline Finder finder_ = nullptr;
};

}  // namespace level
