/*
 * Holds four independent strings without checking them: empty text is accepted and is also the
 * default. The full constructor goes through UpdateAll, so both replace the four values at once,
 * while a single setter leaves the other three alone. Setters take their text by value and move it
 * in, so a caller can hand over a temporary without a copy.
 */
#pragma once
// The texts of a two-button pop-up. The With... setters return the same object, for chaining.

#include <string>

namespace framework {

class PopupContentTexts {
  public:
    PopupContentTexts() = default;
    PopupContentTexts(std::string header, std::string message, std::string firstButtonText,
                      std::string secondButtonText) {
        UpdateAll(std::move(header), std::move(message), std::move(firstButtonText),
                  std::move(secondButtonText));
    }

    // The getters return references into this object: a later setter changes the text seen through
    // them, and they end with the object.
    const std::string& Header() const { return header_; }
    void SetHeader(std::string value) { header_ = std::move(value); }
    const std::string& Message() const { return message_; }
    void SetMessage(std::string value) { message_ = std::move(value); }
    const std::string& FirstButtonText() const { return firstButtonText_; }
    void SetFirstButtonText(std::string value) { firstButtonText_ = std::move(value); }
    const std::string& SecondButtonText() const { return secondButtonText_; }
    void SetSecondButtonText(std::string value) { secondButtonText_ = std::move(value); }

    void UpdateAll(std::string header, std::string message, std::string firstButtonText,
                   std::string secondButtonText) {
        header_ = std::move(header);
        message_ = std::move(message);
        firstButtonText_ = std::move(firstButtonText);
        secondButtonText_ = std::move(secondButtonText);
    }
    // A chain on a temporary must be copied before the statement ends, because the returned
    // reference dies with it.
    PopupContentTexts& WithHeader(std::string value) {
        header_ = std::move(value);
        return *this;
    }
    PopupContentTexts& WithMessage(std::string value) {
        message_ = std::move(value);
        return *this;
    }
    PopupContentTexts& WithFirstButtonText(std::string value) {
        firstButtonText_ = std::move(value);
        return *this;
    }
    PopupContentTexts& WithSecondButtonText(std::string value) {
        secondButtonText_ = std::move(value);
        return *this;
    }

  private:
    std::string header_;
    std::string message_;
    std::string firstButtonText_;
    std::string secondButtonText_;
};

}  // namespace framework
