#pragma once
// What a picked-up item is; each kind maps to its own "isItem" value.
enum class ItemType { Diamond1 = 0, Diamond2 = 1, Diamond3 = 2, Discount1 = 3, Discount2 = 4, Discount3 = 5, FreeSpin = 6, UnlockMaps = 7 };
