#pragma once

#include <string>

#include "engine/ui/Text.h"

// Phrases by name, from the asset phrases.json: {"NAME": {"English": "...", "Chinese": "..."}}. The
// name of an interface label is its English text.
namespace frelm::Localization {

const std::string& CurrentLanguage();  // "English" at first
void SetLanguage(const std::string& language);
bool HasPhrase(const std::string& name, const std::string& language);
// Falls back to English, then to the name itself.
std::string Translate(const std::string& name);

// Shows the phrase, now and after every change of language.
void Show(Text& text, const std::string& name);

}  // namespace frelm::Localization
