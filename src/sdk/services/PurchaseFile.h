#pragma once

#include <string>
#include <vector>

namespace frelm {

// What the player has bought, and the premium state. It is a file of its own, so that it outlasts the preferences.
// A purchase is on disk when `Add` has returned true.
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
    // At once, for the rest of the run; it is also written, but a failed write is only logged. The store records the
    // no-ads product by `Add` before it is granted, and the next start makes the owner of that product premium again.
    void EnablePremium();

private:
    bool Write() const;

    std::vector<std::string> _owned;
    bool _premium = false;
};

}  // namespace frelm
