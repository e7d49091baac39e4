#pragma once
// The daily deal library "lib.json": one deal per date, under the date's text (2017-03-05). Every player
// gets the same deal on the same day.
#include <string>

class ReadData {
 public:
  static constexpr int kCards = 52;

  ReadData();  // the ordered deck 1..52

  // Reads the deal stored under `key` and returns it. A date the library does not hold (or a malformed file, or
  // a stored deal that is not 52 distinct cards 1..52) is logged and gets the deal derived from the date and
  // proven winnable on the spot (klondike::dealForDate), the same on every device. Only a key that is not a
  // date leaves the ordered deck.
  int* readdata(const std::string& key);
  bool read(const std::string& key);    // true when the library's deal was taken
  bool derive(const std::string& key);  // the rule for a date past the library; false when key is no date
  // The library's part of read() over the library's text.
  bool readFromText(const std::string& text, const std::string& key);

  int* data() { return deal_; }

 private:
  int deal_[kCards];
};
