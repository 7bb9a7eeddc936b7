#pragma once
// The game's text resources (the "Localize" table, the phrase library), read whole
// from the content folder.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The folder text resources are read from: the one set last, else the
/// content folder of the source tree.
std::string TextResourceDir();
/// Points the lookups at another folder (tests, an installed copy).
void SetTextResourceDir(std::string dir);

/// The whole file `fileName` of the text folder, or nullopt when it cannot be read.
std::optional<std::string> LoadTextResource(std::string_view fileName);

/// `text` cut at each `separator`: n separators give n + 1 parts, empty ones kept.
std::vector<std::string_view> SplitText(std::string_view text, char separator);
