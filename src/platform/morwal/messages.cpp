#include "platform/morwal/messages.hpp"

#include <map>

#include "platform/morwal/presenter.hpp"
#include "platform/runtime/module.hpp"
#include "platform/runtime/runtime.hpp"

namespace vostrel {
namespace {

std::map<std::string, bool>& rememberedAnswers() {
    struct Remembered {
        std::map<std::string, bool> byKey;
    };
    return Runtime::state<Remembered>().byKey;
}

const Module exports([](Module& m) {
    m.function("NIEPOWODZENIE", NIEPOWODZENIE);
    m.function("POWIADOMIENIE", POWIADOMIENIE);
    m.function("PYTANIE", PYTANIE);
    m.function("PYTANIENACZAS", PYTANIENACZAS);
    m.function("PYTANIEZMOZLIWOSCIAZAPAMIETANIA", PYTANIEZMOZLIWOSCIAZAPAMIETANIA);
    m.function("PYTANIEZMOZLIWOSCIAZAPAMIETANIACUSTOMCHECKBOX",
               [](const std::string& text, const Value& /*title*/, const std::string& key, const std::string& box) {
                   return PYTANIEZMOZLIWOSCIAZAPAMIETANIACUSTOMCHECKBOX(text, key, box);
               });
    m.defineClass("PytaniaIPowiadomienia", [](ClassBuilder& c) { c.method("usun", PytaniaIPowiadomienia::usun); });
});

}  // namespace

void NIEPOWODZENIE(const std::string& text, const std::optional<std::string>& title) {
    presenter().failure(text, title.value_or(""));
}

void POWIADOMIENIE(const std::string& text) {
    presenter().notice(text);
}

bool PYTANIE(const std::string& text) {
    return presenter().ask({text}).yes;
}

bool PYTANIENACZAS(const std::string& text) {
    return PYTANIE(text);
}

bool PYTANIEZMOZLIWOSCIAZAPAMIETANIACUSTOMCHECKBOX(const std::string& text, const std::string& key,
                                                   const std::string& checkBox) {
    if (const auto kept = rememberedAnswers().find(key); kept != rememberedAnswers().end())
        return kept->second;
    const Answer answer = presenter().ask({text, checkBox});
    if (answer.ticked)
        rememberedAnswers()[key] = answer.yes;
    return answer.yes;
}

bool PYTANIEZMOZLIWOSCIAZAPAMIETANIA(const std::string& text) {
    return PYTANIEZMOZLIWOSCIAZAPAMIETANIACUSTOMCHECKBOX(text, text, "Zapamiętaj odpowiedź");
}

void PytaniaIPowiadomienia::usun(const std::string& key) {
    rememberedAnswers().erase(key);
}

}  // namespace vostrel
