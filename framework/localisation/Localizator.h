#pragma once
// A text that shows a localised key: the key's text in the current language, formatted with stringParams
// ({0}, {1} ...) when there are any, in the letter case of `style`, rewritten on every language change.
// Derived classes say where the text goes. Format arguments that do not fit the text are logged and the text
// is shown unformatted. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/lang/Event.h"

namespace framework {

class Localizator : public engine::Behaviour {
  public:
    enum class Style : int32_t { None = 0, ToUpper = 1, ToLower = 2 };

    std::string key;
    Style style = Style::None;
    /// Format arguments, as text.
    std::vector<std::string> stringParams;

    /// Nothing when the key is unchanged; else stores it and rewrites the text.
    void SetKey(const std::string& newKey);
    /// Stores the arguments and rewrites the text.
    void SetParams(std::vector<std::string> values);
    /// Rewrites the text now.
    virtual void UpdateText();

  protected:
    Localizator() = default;
    void Start() override;
    void OnDestroy() override;
    /// Runs on every language change (and at start) before the text is rewritten.
    virtual void OnLanguageChanged() {}
    virtual void SetText(const std::string& text) = 0;

  private:
    lang::Subscription languageChanged_;
};

void DescribeType(lang::TypeBuilder<Localizator::Style>& t);
void DescribeType(lang::TypeBuilder<Localizator>& t);

}  // namespace framework
