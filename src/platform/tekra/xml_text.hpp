#pragma once

#include <string>
#include <string_view>

// Between texts and the way that XML writes them. Each raises an error for what XML does not allow.
namespace vostrel::xml {

enum class Place { content, attribute };

[[noreturn]] void reject(const std::string& problem);

/// The UTF-8 text of a document's bytes, which are in the encoding that its declaration names.
std::string decoded(std::string_view bytes);

/// The document without a byte order mark, and with no other encoding than UTF-8 in its declaration.
std::string declaredAsUtf8(std::string_view document);

void checkCharacters(std::string_view text);
void checkName(std::string_view name);

std::string escaped(std::string_view text, Place place);
/// Knows character references and the five built-in entities, and no entity that a document declares.
std::string unescaped(std::string_view markup, Place place);

}  // namespace vostrel::xml
