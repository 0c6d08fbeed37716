// The functions that the host adds to the expression language.

#include "platform/morwal/firm_setup.hpp"
#include "platform/runtime/module.hpp"

namespace vostrel::host {
namespace {

struct NamedValue : FieldValue {
    static constexpr std::tuple asArray{&FieldValue::field, &FieldValue::value};
};

const Module exports([](Module& m) {
    m.function("AddRow", [](std::string_view table, const std::vector<NamedValue>& values, std::optional<int> year) {
        return addRow(table, {values.begin(), values.end()}, year);
    });
    m.function("Members", [](const Class& classObject) { return classObject.memberNames(); });
});

}  // namespace
}  // namespace vostrel::host
