#pragma once
// Reads a record straight from JSON text in the compact form the game writes: no blanks, keys in their written
// order, strings of printable ASCII with short escapes. Each read returns false on anything else (other spacing,
// a \u escape, a byte outside ASCII, a number of another form); the caller then hands the whole text to the general
// record reader, which reads every form and names what is wrong. Skipping the general parser's tree and its copy of
// every text takes about 40 % off the time a large map record and its links texts take to read.
//
//     CompactJsonCursor cursor(text);
//     if (!cursor.take("{\"D\":") || !cursor.strings(record.D) || !cursor.take("}")) ...

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace level {

class CompactJsonCursor {
public:
    explicit CompactJsonCursor(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

    // Steps over exactly these bytes. Inline, so the comparison of a short literal is a few instructions.
    bool take(std::string_view expected) {
        if (static_cast<std::size_t>(end_ - at_) < expected.size() ||
            std::memcmp(at_, expected.data(), expected.size()) != 0)
            return false;
        at_ += expected.size();
        return true;
    }
    // A whole number in int32 range, written without sign on zero and without leading zeros.
    bool integer(std::int32_t& out);
    // Any JSON number that fits a float, as the nearest float to its nearest double.
    bool number(float& out);
    // {"x":…,"y":…,"z":…}
    bool vector(engine::Vector3& out);

    // Lists of strings (their escapes undone), whole numbers and vectors, replacing `out`. Each list is sized once:
    // a large map holds tens of thousands of them.
    bool strings(std::vector<std::string>& out);
    bool integers(std::vector<std::int32_t>& out);
    bool vectors(std::vector<engine::Vector3>& out);
    // True when the whole text has been read.
    bool atEnd() const { return at_ == end_; }

    // "[" item ("," item)* "]" or "[]", where `item` reads one element.
    template <class Item>
    bool list(Item&& item) {
        if (!take("[")) return false;
        if (take("]")) return true;
        do {
            if (!item()) return false;
        } while (take(","));
        return take("]");
    }

private:
    // Where a string's text lies between its quotes, and whether it holds escapes.
    struct StringSpan {
        const char* start;
        const char* close;
        bool escaped;
    };

    // Steps over the digits at the cursor; false when there are none.
    bool digits();
    // Finds the extent of the string at the cursor and steps over it.
    bool stringSpan(StringSpan& span);
    // Reads a list of items of one kind into the thread's scratch list, then `out` at its final size.
    template <class T, class Read>
    bool leafList(std::vector<T>& out, Read&& read);

    const char* at_;
    const char* end_;
};

}  // namespace level
