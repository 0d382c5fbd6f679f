/*
 * Sells products from a settings asset without taking money, and records them in the purchase
 * file. Find turns an id into a product with its price. Buy succeeds at once for an owned product;
 * otherwise it opens a sheet and returns, and the outcome comes later from whichever button is
 * pressed. Ownership is kept solely in the purchase file, which Buy writes and OwnedProductIds
 * reads.
 */
#include "sdk/services/LocalStore.h"

#include <fmt/core.h>

#include "sdk/services/PurchaseFile.h"
#include "sdk/services/Sheet.h"
#include "sdk/utilities/SettingsAsset.h"

namespace frelm {
namespace {

// An id that ends in a dot stands for every product that begins with it.
struct Products {
    std::vector<ProductInfo> all;

    static Products Read(const JsonReader& asset) {
        Products products;
        for (const JsonReader& entry : asset["products"].Items()) {
            // Prices are whole cents in the asset, so 499 becomes 4.99 and is shown with two
            // decimals after the symbol. A negative one is refused while reading, before it can
            // reach a label.
            const int cents = entry["cents"].As<int>();
            if (cents < 0) entry["cents"].Fail("is negative");
            const double price = cents / 100.0;
            products.all.push_back(
                {.id = entry["id"].As<std::string>(),
                 .title = entry["title"].As<std::string>(),
                 .price = price,
                 .currency = asset["currency"].As<std::string>(),
                 .localizedPrice = fmt::format("{}{:.2f}", asset["symbol"].As<std::string>(), price)});
        }
        return products;
    }
};

// The entry "coins." covers "coins.100" but not "coins." itself, as a bare prefix is no product.
// Without the dot, only the very same id matches.
bool Covers(const std::string& entry, const std::string& productId) {
    return entry.ends_with('.') ? productId.starts_with(entry) && productId != entry : productId == entry;
}

}  // namespace

// The first entry that covers the id wins, so a product with its own title or price must stand
// before a prefix that also covers it.
std::optional<ProductInfo> LocalStore::Find(const std::string& productId) const {
    for (ProductInfo product : RequireSettingsAsset<Products>("TKSettings/Products").all) {
        if (!Covers(product.id, productId)) continue;
        // The entry's id may be just a prefix; the purchase file must record the id that was asked
        // for. The loop works on a copy, so the asset's entry keeps its own.
        product.id = productId;
        return product;
    }
    return std::nullopt;
}

void LocalStore::Buy(const ProductInfo& product, PurchaseValidator validator, Outcome outcome) {
    // No sheet is opened and the validator is not asked, since nothing new gets recorded.
    if (PurchaseFile::Instance().Owns(product.id)) return outcome(std::nullopt);

    const Sheet sheet = Sheet::Open("store", "STORE", {440, 470});
    SceneObject& row =
        ui::Shape(sheet.card, "product", {.at = {0, 86}, .size = {380, 104}, .color = ui::Mist, .radius = 20}).Object();
    ui::Icon(row, "icon", {.at = {50, 0}, .size = {56, 56}, .anchor = ui::Left, .icon = "bag", .color = ui::Violet});
    ui::Label(row, "store.product",
              {.at = {-8, 0}, .size = {180, 80}, .label = product.title, .font = 28, .align = Text::Align::Left});
    ui::Label(row, "store.price",
              {.at = {-62, 0},
               .size = {96, 50},
               .anchor = ui::Right,
               .label = product.localizedPrice,
               .color = ui::Violet,
               .font = 30});
    ui::Label(sheet.card, "store.notice",
              {.at = {0, -4}, .size = {380, 40}, .label = "No money is taken.", .color = ui::Coral, .font = 28});
    ui::Label(sheet.card, "detail",
              {.at = {0, -56},
               .size = {380, 56},
               .label = "This store is only pretend: confirm, and it is yours for free.",
               .color = ui::Slate,
               .font = 21});

    // With centres 99 either side of the middle and a width of 182, the two buttons leave a gap of
    // 16.
    const Vec2 size{182, 76};
    sheet.CloseOn(
        ui::TextButton(sheet.card, "store.cancel",
                       {.at = {-99, 70}, .size = size, .anchor = ui::Bottom, .label = "CANCEL", .color = ui::Violet}),
        [outcome] { outcome(PurchaseFailureReason::UserCancelled); });
    sheet.CloseOn(ui::TextButton(sheet.card, "store.confirm",
                                 {.at = {99, 70}, .size = size, .anchor = ui::Bottom, .label = "CONFIRM"}),
                  [outcome, validator = std::move(validator), product] {
                      // Validation comes before recording, so a rejected product does not become
                      // owned. An empty validator accepts everything.
                      if (validator && !validator(product)) return outcome(PurchaseFailureReason::SignatureInvalid);
                      // Success is reported only once the purchase file has taken the product; if
                      // Add returns false the outcome is Unknown.
                      outcome(PurchaseFile::Instance().Add(product.id) ? std::nullopt
                                                                       : std::optional(PurchaseFailureReason::Unknown));
                  });
}

std::vector<std::string> LocalStore::OwnedProductIds() const {
    return PurchaseFile::Instance().Owned();
}

}  // namespace frelm
