#pragma once

namespace hub {

// A cell's value or a digit button's digit. The numbers are stored in saved games.
enum class PICKER_ITEMS {
  EMPTY = 0,
  ONE = 1,
  TWO = 2,
  THREE = 3,
  FOUR = 4,
  FIVE = 5,
  SIX = 6,
  SEVEN = 7,
  EIGHT = 8,
  NINE = 9
};

// The digit as a value; a number outside 0-9 reads as EMPTY.
inline PICKER_ITEMS PickerItemFor(int digit) {
  return digit >= 0 && digit <= 9 ? static_cast<PICKER_ITEMS>(digit) : PICKER_ITEMS::EMPTY;
}

}  // namespace hub
