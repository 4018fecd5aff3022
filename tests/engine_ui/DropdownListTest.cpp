// The list an open dropdown shows: its entries laid over the interface, a click on one choosing it, a click beside
// it closing it, and the list going away whenever what it shows goes stale.

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"

namespace {

using engine::Dropdown;
using engine::GameObject;
using engine::Rect;
using engine::Vector2;

class DropdownListTest : public uitest::UiTest {
protected:
    // A dropdown of five resolutions at `at` with the third chosen, and a button after it in the hierarchy that
    // the list has to lie over: it covers where the list opens, but not the dropdown.
    Dropdown& make(Rect at) {
        GameObject& o = panel("resolution", at);
        caption = &place("caption", {0, 0, at.width, at.height}, &o).addComponent<engine::Text>();
        caption->fontSize = 17;
        auto& dropdown = o.addComponent<Dropdown>();
        dropdown.captionText = caption;
        dropdown.addOptions({"2400 x 1080", "1920 x 864", "1600 x 720", "1371 x 617", "1200 x 540"});
        dropdown.setValueWithoutNotify(2);
        dropdown.onValueChanged += [this](int v) { changes.push_back(v); };
        auto& later = panel("later", {50, 60, 400, 330}).addComponent<engine::Button>();
        later.onClick += [this] { ++laterClicks; };
        return dropdown;
    }
    void click(Vector2 at) {
        events.pointerDown(0, at);
        events.pointerUp(0, at);
    }
    static GameObject& entry(const Dropdown& d, int index) {
        return d.list()->transform().getChild(static_cast<std::size_t>(index))->gameObject();
    }
    static Rect rectOf(const GameObject& o) { return o.getComponent<engine::RectTransform>()->screenRect(); }
    // Whether the object drawn on top at a point is `object` or lies within it.
    bool hits(Vector2 at, const GameObject& object) {
        const engine::Graphic* top = events.raycast(at);
        return top && (&top->gameObject() == &object || top->transform().isChildOf(object.transform()));
    }
    static Vector2 centre(Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }

    engine::Text* caption = nullptr;
    std::vector<int> changes;
    int laterClicks = 0;
};

TEST_F(DropdownListTest, TheOpenListShowsEveryOptionUnderOrOverTheDropdown) {
    const struct {
        Rect at;
        float firstTop;  // the top edge of the first entry
    } cases[] = {
        {{100, 400, 200, 30}, 400},  // room below: the list hangs from the dropdown's bottom
        {{100, 20, 200, 30}, 200},   // the screen ends below: the list stands on the dropdown's top
    };
    for (const auto& c : cases) {
        Dropdown& d = make(c.at);
        click(centre(c.at));
        ASSERT_TRUE(d.expanded());
        ASSERT_NE(d.list(), nullptr);
        ASSERT_EQ(d.list()->transform().childCount(), 5u);
        for (int i = 0; i < 5; ++i) {
            Rect r = rectOf(entry(d, i));
            EXPECT_FLOAT_EQ(r.x, c.at.x) << i;
            EXPECT_FLOAT_EQ(r.width, c.at.width) << i;
            EXPECT_FLOAT_EQ(r.yMax(), c.firstTop - 30.0f * static_cast<float>(i)) << i;
            const auto* label = entry(d, i).getComponentInChildren<engine::Text>();
            EXPECT_EQ(label->text, d.options()[static_cast<std::size_t>(i)].text);
            EXPECT_FLOAT_EQ(label->fontSize, 17);
            // What lies under an entry is the entry, not the button that comes later in the hierarchy.
            EXPECT_TRUE(hits(centre(r), entry(d, i))) << i;
        }
        engine::destroy(h.find("Canvas/resolution"));
        engine::destroy(h.find("Canvas/later"));
        h.step();
    }
}

TEST_F(DropdownListTest, ClickingAnEntryChoosesItAndClosesTheList) {
    const struct {
        int entry;
        std::vector<int> changes;  // the chosen entry again is no change
    } cases[] = {{4, {4}}, {2, {}}, {0, {0}}};
    for (const auto& c : cases) {
        changes.clear();
        Dropdown& d = make({100, 400, 200, 30});
        click({150, 415});
        ASSERT_TRUE(d.expanded());
        GameObject* list = d.list();
        click(centre(rectOf(entry(d, c.entry))));
        EXPECT_FALSE(d.expanded()) << c.entry;
        EXPECT_EQ(d.list(), nullptr) << c.entry;
        EXPECT_FALSE(list->activeInHierarchy()) << "a closed list is neither drawn nor hit";
        EXPECT_EQ(d.value(), c.entry);
        EXPECT_EQ(caption->text, d.options()[static_cast<std::size_t>(c.entry)].text);
        EXPECT_EQ(changes, c.changes) << c.entry;
        EXPECT_EQ(laterClicks, 0);
        engine::destroy(h.find("Canvas/resolution"));
        engine::destroy(h.find("Canvas/later"));
        h.step();
    }
}

TEST_F(DropdownListTest, AClickBesideTheListClosesItWithoutReachingWhatLiesUnder) {
    Dropdown& d = make({100, 400, 200, 30});
    click({150, 415});
    click({400, 300});
    EXPECT_FALSE(d.expanded());
    EXPECT_EQ(d.list(), nullptr);
    EXPECT_EQ(d.value(), 2);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(laterClicks, 0);
    h.step();
    click({400, 300});  // with the list gone, clicks reach the interface again
    EXPECT_EQ(laterClicks, 1);
}

TEST_F(DropdownListTest, TheListClosesWhenWhatItShowsGoesStale) {
    const struct {
        const char* what;
        std::function<void(Dropdown&)> act;
    } cases[] = {
        {"options replaced",
         [](Dropdown& d) {
             d.setOptions({{"800 x 600", {}}});
         }},
        {"options cleared", [](Dropdown& d) { d.clearOptions(); }},
        {"options added", [](Dropdown& d) { d.addOptions({"640 x 480"}); }},
        {"dropdown hidden", [](Dropdown& d) { d.gameObject().setActive(false); }},
    };
    for (const auto& c : cases) {
        Dropdown& d = make({100, 400, 200, 30});
        click({150, 415});
        ASSERT_TRUE(d.expanded()) << c.what;
        c.act(d);
        EXPECT_FALSE(d.expanded()) << c.what;
        EXPECT_EQ(d.list(), nullptr) << c.what;
        h.step();
        EXPECT_EQ(h.find("Canvas/Dropdown List"), nullptr) << c.what;
        EXPECT_EQ(h.find("Canvas/Dropdown Blocker"), nullptr) << c.what;
        engine::destroy(h.find("Canvas/resolution"));
        engine::destroy(h.find("Canvas/later"));
        h.step();
    }
}

TEST_F(DropdownListTest, KeysOpenTheListOnTheChosenEntryAndSubmitChoosesIt) {
    Dropdown& d = make({100, 400, 200, 30});
    d.select();
    events.submit();
    ASSERT_TRUE(d.expanded());
    EXPECT_EQ(events.selected(), entry(d, 2).getComponent<engine::Button>());
    events.submit();
    EXPECT_FALSE(d.expanded());
    EXPECT_EQ(events.selected(), &d);
    EXPECT_EQ(d.value(), 2);
}

TEST_F(DropdownListTest, AnUninteractableDropdownOpensNoList) {
    Dropdown& d = make({100, 400, 200, 30});
    d.setInteractable(false);
    click({150, 415});
    EXPECT_FALSE(d.expanded());
    EXPECT_EQ(d.list(), nullptr);
    EXPECT_EQ(laterClicks, 0);
}

}  // namespace
