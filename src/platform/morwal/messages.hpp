#pragma once

#include <optional>
#include <string>

namespace vostrel {

/// Each shows its text, and returns when the user has seen it.
void NIEPOWODZENIE(const std::string& text, const std::optional<std::string>& title = {});
void POWIADOMIENIE(const std::string& text);

/// Each question is true on yes.
bool PYTANIE(const std::string& text);
/// The question before a step that cannot be undone.
bool PYTANIENACZAS(const std::string& text);

/// A question with a check box. Once that is ticked, the answer is kept under `key` and given without asking.
bool PYTANIEZMOZLIWOSCIAZAPAMIETANIACUSTOMCHECKBOX(const std::string& text, const std::string& key,
                                                   const std::string& checkBox);
/// The same with the usual check box, and the text as the key.
bool PYTANIEZMOZLIWOSCIAZAPAMIETANIA(const std::string& text);

namespace PytaniaIPowiadomienia {

/// Forgets the answer that is kept under a key.
void usun(const std::string& key);

}  // namespace PytaniaIPowiadomienia
}  // namespace vostrel
