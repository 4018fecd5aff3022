#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/reflect/Reflect.h"

namespace {

// Keeps its width behind a setter that limits it and counts the calls, as a collider pushes its size on.
class Panel {
public:
    std::string Title;

    float width() const { return width_; }
    // Negative widths become 0, and the call is counted even when the value was limited.
    void setWidth(float width) {
        width_ = width < 0 ? 0 : width;
        ++setCalls;
    }
    const std::vector<int>& rows() const { return rows_; }
    void setRows(std::vector<int> rows) { rows_ = std::move(rows); }

    int setCalls = 0;

    // A bare name registers a member; a pair registers a getter and its setter, and the entry
    // takes the getter's name, as "width" and "rows" show below.
    ENGINE_REFLECT(Panel, Title, (width, setWidth), (rows, setRows))

private:
    float width_ = 1;
    std::vector<int> rows_;
};

class Dialog : public Panel {
public:
    bool Modal = false;
    // The base is named so that its entries come first; Modal is therefore the fourth, after
    // Title, width and rows.
    ENGINE_REFLECT_DERIVED(Dialog, Panel, Modal)
};

// Registers nothing of its own, so the macro has to accept an empty list and still pass on the
// three entries of Panel.
class Frame : public Panel {
public:
    ENGINE_REFLECT_DERIVED(Frame, Panel)
};

// Takes a callable that runs forEachField with the visitor it is given, so one helper collects
// names for whichever type the caller picks.
std::vector<std::string> names(auto visit) {
    std::vector<std::string> out;
    visit([&](const auto& entry) { out.emplace_back(entry.name); });
    return out;
}

TEST(ReflectProperty, PropertiesSitBesideFieldsInDeclarationOrder) {
    EXPECT_EQ(names([](auto v) { engine::reflect::forEachField<Panel>(v); }),
              (std::vector<std::string>{"Title", "width", "rows"}));
    EXPECT_EQ(names([](auto v) { engine::reflect::forEachField<Dialog>(v); }),
              (std::vector<std::string>{"Title", "width", "rows", "Modal"}))
        << "a derived registration starts from its base's";
    EXPECT_EQ(names([](auto v) { engine::reflect::forEachField<Frame>(v); }),
              (std::vector<std::string>{"Title", "width", "rows"}));
    static_assert(engine::reflect::Reflected<Dialog> && engine::reflect::Reflected<Frame>);
    static_assert(engine::reflect::fieldCount<Dialog>() == 4);
}

TEST(ReflectProperty, GetAndSetGoThroughTheAccessors) {
    Dialog dialog;
    engine::reflect::forEachField<Dialog>([&](const auto& entry) {
        using Value = typename std::decay_t<decltype(entry)>::ValueType;
        // The visitor is compiled once for each entry. if constexpr drops the branches of other
        // types, which would not compile: a float cannot be set on a vector property.
        if constexpr (std::is_same_v<Value, float>) {
            EXPECT_EQ(entry.get(dialog), 1.0f);
            // The setter turns -5 into 0, so the width of 0 checked below proves that the member
            // was not written directly.
            entry.set(dialog, -5.0f);
        }
        if constexpr (std::is_same_v<Value, std::vector<int>>) entry.set(dialog, {3, 4});
        if constexpr (std::is_same_v<Value, bool>) entry.set(dialog, true);
    });
    EXPECT_EQ(dialog.width(), 0.0f) << "the setter's own rule holds";
    EXPECT_EQ(dialog.setCalls, 1);
    EXPECT_EQ(dialog.rows(), (std::vector<int>{3, 4}));
    EXPECT_TRUE(dialog.Modal);
}

TEST(ReflectProperty, UpdateSetsAPropertyOnlyWhenTheChangeSucceeds) {
    Panel panel;
    engine::reflect::forEachField<Panel>([&](const auto& entry) {
        using Value = typename std::decay_t<decltype(entry)>::ValueType;
        if constexpr (std::is_same_v<Value, float>) {
            // For a property the change works on a value apart from the object. Returning false
            // discards the 9, so the next update starts again from 1 and ends at 1 + 2 = 3.
            EXPECT_FALSE(entry.update(panel, [](float& value) {
                value = 9;
                return false;
            }));
            EXPECT_EQ(panel.setCalls, 0) << "a failed change never reaches the setter";
            EXPECT_TRUE(entry.update(panel, [](float& value) {
                value += 2;
                return true;
            }));
        }
        if constexpr (std::is_same_v<Value, std::string>) {
            // A plain member is handed over itself, so what was written stays even though the
            // change reports failure.
            EXPECT_FALSE(entry.update(panel, [](std::string& value) {
                value = "partial";
                return false;
            }));
        }
    });
    EXPECT_EQ(panel.width(), 3.0f);
    EXPECT_EQ(panel.setCalls, 1);
    EXPECT_EQ(panel.Title, "partial") << "a member field is changed in place";
}

}  // namespace
