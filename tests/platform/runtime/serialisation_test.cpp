/*
 * Pins the serialised form of values byte by byte, reads it back, and checks that wrong, oversized
 * or endless input ends in a RuntimeError.
 */
#include "platform/runtime/serialisation.hpp"

#include "platform/runtime/module.hpp"
#include "support/messages.hpp"

namespace vostrel {
namespace {

struct Box : Object {
    std::string_view className() const override { return "Box"; }

    Value content;
};

TEST(Serialisation, WritesAndReadsTheDocumentedBytes) {
    const Value value = Array{NIL, true, false, -12.50_dec, "ż:", Date(2024, 1, 31), Date(), Array{Array()}};
    // Lengths count bytes, not characters: "ż:" is C3 because ż takes two. An empty date is eight
    // blanks.
    const std::string bytes = "VSV1A8:UTFN6:-12.50C3:ż:D8:20240131D8:        A1:A0:";

    EXPECT_EQ(serialise(value), bytes);
    EXPECT_EQ(literal(deserialise(bytes)), literal(value));
    // A cut between two elements is refused as well, since A8 still awaits the rest.
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_THROW(deserialise(bytes.substr(0, size)), RuntimeError) << size;
}

TEST(Serialisation, RebuildsObjectsOnlyOfTheExpectedClasses) {
    int made = 0;
    Module module;
    module.defineClass("Box", [&](ClassBuilder& c) {
        // Counts the runs of init, to show that a class which is not expected is refused before
        // its init runs.
        c.constructor<Box>().variable("content", &Box::content).instanceMethod("init", [&] { ++made; });
    });
    const auto box = std::make_shared<Box>();
    box->content = 7;
    const std::string bytes = serialise(box);

    EXPECT_EQ(bytes, "VSV1O3:Box1:7:contentN1:7");
    EXPECT_THROW(deserialise(bytes, {"Crate"}), RuntimeError);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(deserialise(bytes, {"Box"}).object()->send("content"), 7);
}

TEST(Serialisation, RefusesMalformedAndBoundlessValues) {
    std::string nested = "VSV1";
    for (int i = 0; i < 100'000; ++i)
        nested += "A1:";
    // The last two are well formed, and are refused for their depth and their number of elements
    // alone.
    for (const std::string& bytes : std::vector<std::string>{
             "VSV2U", "VSV1UU", "VSV1X", "VSV1C:", "VSV1C-1:", "VSV1C99999999999999999999:", "VSV1A4000000000:U",
             "VSV1N1:x", "VSV1N5:1e999", "VSV1D8:20240230", nested + 'U',
             "VSV1A1000000:" + std::string(1'000'000, 'U')})
        EXPECT_THROW(deserialise(bytes), RuntimeError) << bytes.substr(0, 30);

    const Array circle;
    circle.add(circle);
    EXPECT_THROW(serialise(circle), RuntimeError);
    // Takes the array out of itself, as it would otherwise keep its own elements alive.
    circle.elements().clear();
}

}  // namespace
}  // namespace vostrel
