#pragma once

#include <string>
#include <vector>

namespace frelm {

// What the player has bought, and the premium state. It is a file of its own, so that it outlasts the preferences.
// A change is on disk when its call returns.
class PurchaseFile {
public:
    static constexpr const char* FileName = "purchases.json";

    PurchaseFile();
    static PurchaseFile& Instance();

    const std::vector<std::string>& Owned() const { return _owned; }
    bool Owns(const std::string& productId) const;
    // False, and nothing is owned, when the file cannot be written.
    bool Add(const std::string& productId);

    bool IsPremium() const { return _premium; }
    void EnablePremium();

private:
    bool Write() const;

    std::vector<std::string> _owned;
    bool _premium = false;
};

}  // namespace frelm
