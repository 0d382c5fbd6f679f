#include "engine/ui/Localization.h"

#include <map>

#include "engine/scene/Run.h"
#include "engine/storage/Resources.h"

namespace frelm::Localization {
namespace {

struct Phrases {
    Phrases() {
        Resources::Load("phrases.json", [this](const JsonReader& file) {
            for (const auto& [name, phrase] : file.Members()) {
                for (const auto& [tongue, text] : phrase.Members()) texts[{name, tongue}] = text.As<std::string>();
            }
        });
    }

    std::map<std::pair<std::string, std::string>, std::string> texts;
    std::string language = "English";
    Event<> changed;
};

}  // namespace

const std::string& CurrentLanguage() {
    return Run::State<Phrases>().language;
}

void SetLanguage(const std::string& language) {
    Run::State<Phrases>().language = language;
    Run::State<Phrases>().changed.Raise();
}

bool HasPhrase(const std::string& name, const std::string& language) {
    return Run::State<Phrases>().texts.contains({name, language});
}

std::string Translate(const std::string& name) {
    for (const std::string& language : {CurrentLanguage(), std::string("English")}) {
        if (HasPhrase(name, language)) return Run::State<Phrases>().texts[{name, language}];
    }
    return name;
}

void Show(Text& text, const std::string& name) {
    text.SetText(Translate(name));
    if (!HasPhrase(name, "English") && !HasPhrase(name, "Chinese")) return;
    Run::State<Phrases>().changed.Subscribe(text, [&text, name] { text.SetText(Translate(name)); });
}

}  // namespace frelm::Localization
