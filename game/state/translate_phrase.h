#pragma once
// The lookup game code calls for almost every UI text.
#include <string>
#include <string_view>

/// The phrase `name` in the phrase library's current language.
std::string TranslatePhrase(std::string_view name);
