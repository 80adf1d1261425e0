#pragma once

#include <functional>
#include <optional>
#include <string>

namespace game {

struct ConsentFormError {
    int errorCode = 0;
    std::string message;
    std::string Describe() const { return std::to_string(errorCode) + ": " + message; }
};

// A loaded advert consent form.
class ConsentForm {
  public:
    virtual ~ConsentForm() = default;
    // dismissed runs when the player has closed the form, with an error when it could not be shown.
    virtual void Show(std::function<void(const std::optional<ConsentFormError>&)> dismissed) = 0;
};

}  // namespace game
