/*
 * Defines classes in a `Module` from C++ members and lambdas, then sends them messages by name as
 * a script would. The fixture registers one class, and its counters live in the fixture, so tests
 * can see when class code ran and what was assigned. The `Binding` tests need no module: they wrap
 * lambdas in code blocks and check how arguments become C++ parameters and how results come back.
 * Many expectations are exact error texts, which name the class, the message and the argument
 * position.
 */
#include "platform/runtime/module.hpp"
#include "support/messages.hpp"

namespace vostrel {
namespace {

using ::testing::ElementsAre;

struct Layer {
    Decimal quantity;
    std::optional<std::string> note;

    // The order here is the order of array elements: `Array{1, "a"}` fills `quantity` and then
    // `note`. As `note` is optional, `Array{2}` converts too.
    static constexpr std::tuple asArray{&Layer::quantity, &Layer::note};
};

struct Key {
    std::string symbol;
    std::optional<int> year;

    // A `Key` parameter takes two consecutive arguments, so the parameter after it starts at the
    // third.
    static constexpr std::tuple asArguments{&Key::symbol, &Key::year};
};

class Person : public Object {
public:
    explicit Person(std::string givenName) : name(std::move(givenName)) {}

    std::string_view className() const override { return "Person"; }
    std::string greet(const Person& other) const { return name + " greets " + other.name; }

    std::string name;
};

class Classes : public ::testing::Test {
protected:
    Classes() {
        module.defineClass("Person", [this](ClassBuilder& c) {
            c.constructor<Person, std::string>();
            // Counts how often the class is started, which must be once however often it is asked
            // for.
            c.method("initClass", [this] { ++initialised; });
            // "name" is registered twice, here for the class itself and below as a variable of its
            // instances.
            c.method("name", [] { return "the class's"; });
            c.method("kind", [] { return "person"; });
            // Returning a reference lets an assignment through an instance write to the fixture's
            // `count`, which the class then reads.
            c.variable("count", [this]() -> int& { return count; });
            c.variable("name", &Person::name);
            c.method("greet", &Person::greet);
            c.deferred("work");
        });
    }

    Module module;
    int initialised = 0;
    int count = 0;
    // Initialised before the constructor body defines the class, so it may hold only the name and
    // must find the class when a message is sent.
    const Receiver person{"PERSON"};
};

TEST_F(Classes, AreCreatedOnceAndOnFirstUse) {
    EXPECT_EQ(initialised, 0);
    // Names ignore case: both spellings give the same class object, and `initClass` has run once.
    EXPECT_EQ(call("person"), call("Person"));
    EXPECT_EQ(initialised, 1);
    EXPECT_THAT(classObject("Person").memberNames(),
                ElementsAre("count", "greet", "init", "initClass", "kind", "name", "work"));
}

TEST_F(Classes, KeepClassAndInstanceMembersOfOneNameApart) {
    const Receiver anna = person("new", "Anna");
    anna.object().assign("NAME", "Ania");
    anna.object().assign("count", 3);

    EXPECT_EQ(person("name"), "the class's");
    EXPECT_EQ(anna("greet", person("new", "Jan")), "Ania greets Jan");
    EXPECT_EQ(anna("kind"), "person");
    EXPECT_EQ(person("count"), 3);
}

TEST_F(Classes, InheritMembersAndDefineDeferredOnes) {
    // The body of `work` returns nothing; a chained method answers its receiver, so the call below
    // gives the class object.
    module.defineClass("Clerk", [](ClassBuilder& c) { c.inherits("Person").chained("work", [] {}); });
    const Receiver clerk("Clerk");

    EXPECT_EQ(clerk("kind"), "person");
    EXPECT_EQ(clerk("work"), call("Clerk"));
    EXPECT_EQ(errorOf([&] { person("work"); }), "Person:work: left to a subclass to define");
}

TEST_F(Classes, NameClassMethodAndArgumentInErrors) {
    const Receiver anna = person("new", "Anna");
    EXPECT_EQ(errorOf([&] { person("new", 1); }), "Person:new: argument 1 must be a text");
    EXPECT_EQ(errorOf([&] { anna("GREET"); }), "Person:greet: argument 1 must be an object");
    // A class object is an object but no `Person` instance, hence a different message from the one
    // for a missing argument.
    EXPECT_EQ(errorOf([&] { anna("greet", call("Person")); }),
              "Person:greet: argument 1 must be an object of another class");
    // The argument is missing as well, but the error about needing an instance comes first.
    EXPECT_EQ(errorOf([&] { person("greet"); }), "Person:greet: only an instance answers this");
    EXPECT_EQ(errorOf([&] { anna("fly"); }), "Person:fly: unknown message");
    // `kind` is a method, so it can be read by name but not assigned.
    EXPECT_EQ(errorOf([&] { anna.object().assign("kind", 1); }), "Person:kind: no such variable to assign");
    EXPECT_EQ(errorOf([&] { anna.object().assign("count", 1.5_dec); }),
              "Person:count: argument 1 must be a whole number");
}

TEST_F(Classes, ThatAreAskedForWhileTheirDefinitionRunsStandOnce) {
    // The base's start asks for the class that is being defined on it, as a rate source's default does.
    module.defineClass("Base", [](ClassBuilder& c) { c.method("initClass", [] { call("Outer"); }); });
    module.defineClass("Outer", [](ClassBuilder& c) { c.inherits("Base").method("kind", [] { return "outer"; }); });

    // This first request starts `Base`, whose `initClass` asks for `Outer` again before the
    // request is finished. Both must end with one object, or the reference held here would differ
    // from what later lookups find.
    const Class& outer = classObject("Outer");
    EXPECT_EQ(&outer, &classObject("Outer"));
    EXPECT_EQ(outer.className(), "Outer");
    EXPECT_EQ(call("Outer").object().get(), &outer);
}

TEST_F(Classes, OfANewerModuleHideOlderOnesWhileItLives) {
    EXPECT_EQ(person("kind"), "person");
    {
        // Lookup finds the newer definition until this module is destroyed at the end of the
        // block; the older one then answers again.
        Module newer;
        newer.defineClass("Person", [](ClassBuilder& c) { c.method("kind", [] { return "newer"; }); });
        EXPECT_EQ(person("kind"), "newer");
    }
    EXPECT_EQ(person("kind"), "person");
}

TEST(Binding, SpreadsAStructOverArgumentsAndWritesReferencesBack) {
    // `key` takes arguments 1 and 2, `text` is bound to argument 3, and `rest` receives whatever
    // follows.
    const Block describe = makeBlock([](const Key& key, std::optional<std::string>& text, Arguments rest) {
        text = key.symbol + std::to_string(key.year.value_or(2024));
        return rest.size();
    });
    // NIL leaves `year` empty, so 2024 is used and "FA2024" is written back into the third
    // element. The last two values make `rest` 2 long.
    std::array<Value, 5> arguments{"FA", NIL, NIL, 1, 2};

    EXPECT_EQ(describe.call(arguments), 2);
    EXPECT_EQ(arguments[2], "FA2024");
    EXPECT_EQ(describe("FA"), 0);
    // Positions count the spread fields: 7 is the third argument although `text` is the second
    // parameter.
    EXPECT_EQ(errorOf([&] { describe("FA", 2023, 7); }), "code block: argument 3 must be a text");
}

TEST(Binding, ConvertsArraysOfStructsAndCodeBlocks) {
    const Block scale = makeBlock([](std::vector<Layer> layers, const std::function<Decimal(Decimal)>& change) {
        for (Layer& layer : layers)
            layer.quantity = change(layer.quantity);
        return layers;
    });
    const Block twice = makeBlock([](const Decimal& number) { return number * 2; });

    // The block `twice` arrives as a `std::function`. The missing note of the second layer comes
    // back as NIL, so the result has two elements where the input had one.
    EXPECT_EQ(scale(Array{Array{1, "a"}, Array{2}}, twice), (Array{Array{2, "a"}, Array{4, NIL}}));
    EXPECT_EQ(errorOf([&] {
                  scale(Array{Array{1}, Array{"x"}}, twice);
              }),
              "code block: argument 1 must be an array whose element 2 is an array whose element 1 is a number");
    // Converting without a call has no argument to name, so the message describes the expected and
    // the found value down to the element that fails.
    EXPECT_EQ(errorOf([] {
                  fromValue<std::vector<Layer>>(Array{Array{1}, Array{2, 3}});
              }),
              "expected an array whose element 2 is an array whose element 2 is a text, "
              "found an array whose element 2 is an array whose element 2 is a number");
}

}  // namespace
}  // namespace vostrel
