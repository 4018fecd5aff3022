// Values behind accessors and enumerations by name, through the record reader, the writer and the field table.

#include <array>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "engine/json/EnumCodec.h"
#include "engine/json/FieldTable.h"
#include "engine/json/Record.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace {

namespace json = engine::json;
using engine::Vector3;
using Json = nlohmann::ordered_json;

enum class Shape { Box, Ball };

}  // namespace

// Has to stand in a namespace enclosing engine::json, hence the break in the unnamed one, and
// ahead of the first use of Shape in a codec. The list's order is also the order in which errors
// name the choices.
template <>
struct engine::json::EnumNames<Shape> {
    static constexpr std::array<std::pair<std::string_view, Shape>, 2> list{
        {{"Box", Shape::Box}, {"Ball", Shape::Ball}}};
};

namespace {

// The virtual destructor makes the type polymorphic, so Body can be handled through a reference to
// its base.
struct Component {
    virtual ~Component() = default;
};

// A collider-like component: its size is pushed on through the setter, which counts the pushes.
class Body : public Component {
public:
    std::string Label;

    // The getter's name doubles as the JSON key, "size"; the setter's name does not appear in the
    // text.
    Vector3 size() const { return size_; }
    void setSize(Vector3 size) {
        size_ = size;
        ++pushes;
    }
    Shape shape() const { return shape_; }
    void setShape(Shape shape) { shape_ = shape; }

    // Counts setter calls, which reveals a needless or premature one that the final size alone
    // would hide.
    int pushes = 0;

    // A bare name is a plain field; a pair in parentheses is a getter and a setter.
    ENGINE_REFLECT(Body, Label, (size, setSize), (shape, setShape))

private:
    Vector3 size_ = Vector3::one();
    Shape shape_ = Shape::Box;
};

// The value is read over what the getter returns and then set once: (1, 1, 1) with x = 4 and z =
// 0.5 gives (4, 1, 0.5).
TEST(PropertyField, TheFieldTableSetsAPropertyOverItsCurrentValue) {
    Body body;
    Component& component = body;
    const auto& fields = json::FieldTable<Component>::of<Body>();
    EXPECT_EQ(fields.names(), (std::vector<std::string_view>{"Label", "size", "shape"}));

    ASSERT_TRUE(fields.set(component, "size", Json::parse(R"({"x":4,"z":0.5})")));
    EXPECT_EQ(body.size(), (Vector3{4, 1, 0.5f})) << "absent components keep the getter's value";
    EXPECT_EQ(body.pushes, 1);
    ASSERT_TRUE(fields.set(component, "shape", Json::parse(R"("Ball")")));
    EXPECT_EQ(body.shape(), Shape::Ball);
}

// In the first case x = 2 reads well before y fails. A setter called per component would already
// have pushed, but pushes stays 0.
TEST(PropertyField, AValueThatDoesNotReadNeverReachesTheSetter) {
    Body body;
    const auto& fields = json::FieldTable<Component>::of<Body>();
    struct Case {
        const char* name;
        const char* value;
        const char* reason;
    };
    const Case cases[] = {
        {"size", R"({"x":2,"y":"tall"})", "size.y: expected a number"},
        {"size", "[1,2,3]", "size: expected an object"},
        {"shape", R"("Cone")", R"(shape: "Cone" is not one of "Box", "Ball")"},
        {"shape", "1", R"(shape: expected one of "Box", "Ball")"},
    };
    for (const auto& c : cases) {
        auto status = fields.set(body, c.name, Json::parse(c.value));
        ASSERT_FALSE(status) << c.value;
        EXPECT_EQ(status.error(), c.reason);
    }
    EXPECT_EQ(body.pushes, 0);
    EXPECT_EQ(body.size(), Vector3::one());
    EXPECT_EQ(body.shape(), Shape::Box);
}

TEST(PropertyField, RecordsWriteAndReadPropertiesLikeFields) {
    Body body;
    body.Label = "crate";
    body.setSize({2, 3, 4});
    body.setShape(Shape::Ball);
    std::string text = json::write(body);
    EXPECT_EQ(text, R"({"Label":"crate","size":{"x":2.0,"y":3.0,"z":4.0},"shape":"Ball"})");

    Body back;
    ASSERT_TRUE(json::readOver(text, back));
    EXPECT_EQ(back.size(), (Vector3{2, 3, 4}));
    EXPECT_EQ(back.shape(), Shape::Ball);
    // Setting up `body` counted on its own object; this one push comes from the read alone.
    EXPECT_EQ(back.pushes, 1) << "read over a copy, then set once";

    // Label is fine and comes first in the text, yet it stays empty since a later property fails:
    // the record changes as a whole or not at all.
    Body untouched;
    auto status = json::readOver(R"({"Label":"x","size":{"x":"wide"}})", untouched);
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error(), "size.x: expected a number");
    EXPECT_EQ(untouched.Label, "");
    EXPECT_EQ(untouched.size(), Vector3::one());
}

struct Frame {
    engine::Vector4 Weights;
    engine::Rect Area;
    ENGINE_REFLECT(Frame, Weights, Area)
};

// Weights and Area start at zero, so the components left out (y and z, and the rectangle's y) are
// 0 after reading and are still written.
TEST(PropertyField, FourVectorsAndRectanglesAreComponentObjects) {
    Frame frame;
    ASSERT_TRUE(json::readOver(R"({"Weights":{"x":1,"w":0.5},"Area":{"x":2,"width":10,"height":5}})", frame));
    EXPECT_EQ(frame.Weights, (engine::Vector4{1, 0, 0, 0.5f}));
    EXPECT_EQ(frame.Area, (engine::Rect{2, 0, 10, 5}));
    EXPECT_EQ(json::write(frame), R"({"Weights":{"x":1.0,"y":0.0,"z":0.0,"w":0.5},)"
                                  R"("Area":{"x":2.0,"y":0.0,"width":10.0,"height":5.0}})");
}

}  // namespace
