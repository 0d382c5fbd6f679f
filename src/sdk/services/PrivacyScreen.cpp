/*
 * Builds the privacy sheet: two switches with explanations, a link and a closing button on one
 * card. Turning either switch reports both answers through the changed callback, so the closing
 * button has nothing to confirm and only ends the sheet.
 */
#include "sdk/services/PrivacyScreen.h"

#include "engine/ui/Localization.h"
#include "sdk/services/Sheet.h"
#include "sdk/utilities/HyperLinkOpener.h"

namespace frelm {
namespace {

constexpr float RowWidth = 400;

// The detail sits 52 units lower, the height of the switch, so the two touch: a switch at 110 has
// its detail at 58.
Toggle& Question(SceneObject& card, const std::string& name, float y, const std::string& label,
                 const std::string& detail, bool on) {
    Toggle& toggle = ui::Switch(card, name, {.at = {0, y}, .size = {RowWidth, 52}, .label = label, .font = 26});
    // Set before Open subscribes to Changed, so showing the stored answer is not reported as a new
    // one.
    toggle.SetOn(on);
    ui::Label(card, "detail",
              {.at = {0, y - 52},
               .size = {RowWidth, 52},
               .label = detail,
               .color = ui::Slate,
               .font = 19,
               .align = Text::Align::Left});
    return toggle;
}

}  // namespace

void PrivacyScreen::Open(Consent current, std::function<void(Consent)> changed, std::function<void()> closed) {
    const Sheet sheet = Sheet::Open("privacy", "PRIVACY", {460, 620});
    SceneObject& card = sheet.card;
    ui::Label(card, "promise",
              {.at = {0, 190},
               .size = {RowWidth, 60},
               .label = "Both are off until you turn them on. Nothing leaves this device.",
               .font = 22});

    Toggle& ads = Question(card, "privacy.ads", 110, "Personalised ads",
                           "Keeps a history of the ads you see, from the next launch on.", current.ads);
    Toggle& analytics = Question(card, "privacy.analytics", -14, "Analytics",
                                 "Keeps a log of your matches in the game's data folder.", current.analytics);
    for (Toggle* toggle : {&ads, &analytics}) {
        // The new value is ignored because the receiver takes both answers at once: turning on
        // analytics alone sends false and true. The callback is captured by copy, as Open returns
        // while the sheet is still up.
        toggle->Changed.Subscribe(card, [&ads, &analytics, changed](bool) { changed({ads.IsOn(), analytics.IsOn()}); });
    }

    Text& rights =
        ui::Label(card, "privacy.rights", {.at = {0, -140}, .size = {RowWidth, 40}, .color = ui::Violet, .font = 21});
    rights.SetText("<link=https://commission.europa.eu/law/law-topic/data-protection_en>" +
                   Localization::Translate("Read about your data rights") + "</link>");
    // This switches on markup for the text, which the link tag above relies on.
    rights.Object().Add<HyperLinkOpener>();

    sheet.CloseOn(ui::TextButton(card, "privacy.close",
                                 {.at = {0, 70}, .size = {260, 76}, .anchor = ui::Bottom, .label = "DONE"}),
                  std::move(closed));
}

}  // namespace frelm
