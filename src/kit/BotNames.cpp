/*
 * Picks bot names at random from one of two lists, chosen by the current language. Both lists are
 * split out of a single resource when their shared state is built, and Load merely asks for that
 * state so that the reading is done ahead of the first name.
 */
#include "kit/BotNames.h"

#include "engine/math/Random.h"
#include "engine/scene/Run.h"
#include "engine/storage/Resources.h"
#include "engine/ui/Localization.h"

namespace frelm::BotNames {
namespace {

std::vector<std::string> Split(const JsonReader& joined) {
    if (joined.As<std::string>().empty()) joined.Fail("is empty");
    std::vector<std::string> names(1);
    for (const char c : joined.As<std::string>()) {
        // Every comma starts a new name, so "A,,B" gives three with an empty one in the middle,
        // and spaces are kept.
        if (c == ',') {
            names.emplace_back();
        } else {
            names.back() += c;
        }
    }
    return names;
}

struct Lists {
    Lists() {
        Resources::Load("bot-names.json", [this](const JsonReader& file) {
            latin = Split(file["LIST_NAME"]);
            chinese = Split(file["LIST_NAME_CHINESE"]);
        });
    }

    std::vector<std::string> latin;
    std::vector<std::string> chinese;
};

}  // namespace

void Load() {
    Run::State<Lists>();
}

std::string GetRandomName() {
    const Lists& lists = Run::State<Lists>();
    return Random::Pick(Localization::CurrentLanguage() == "Chinese" ? lists.chinese : lists.latin);
}

}  // namespace frelm::BotNames
