/*
 * Fills named placeholders into a text in one pass, cutting it at each opening brace and looking
 * up what precedes the closing one.
 */
#include "platform/tekra/placeholders.hpp"

#include "platform/runtime/module.hpp"
#include "platform/runtime/text.hpp"

namespace vostrel {
namespace {

const Module exports([](Module& m) {
    m.defineClass("ZamienZmienne", [](ClassBuilder& c) {
        c.constructor<ZamienZmienne>();
        c.method("dodaj", &ZamienZmienne::dodaj);
        c.method("ZmienTekst", &ZamienZmienne::ZmienTekst);
    });
});

}  // namespace

std::string ZamienZmienne::ZmienTekst(std::string_view text) const {
    std::vector<std::string> pieces = split(text, "{");
    // "Nr {A} z" gives "Nr " and "A} z"; the first piece follows no brace, so it is skipped.
    for (std::string& piece : pieces | std::views::drop(1)) {
        const std::size_t end = piece.find('}');
        const auto found = end == std::string::npos ? texts_.end() : texts_.find(piece.substr(0, end));
        // An unknown name or an unclosed brace gets its "{" back and stays as written.
        piece = found == texts_.end() ? '{' + piece : found->second + piece.substr(end + 1);
    }
    return join(pieces, "");
}

}  // namespace vostrel
