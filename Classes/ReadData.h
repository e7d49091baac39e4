#pragma once
// The daily deal library "lib.json": one deal per date, under the date's text (2017-03-05). Every player
// gets the same deal on the same day.
#include <string>

class ReadData {
 public:
  static constexpr int kCards = 52;

  ReadData();  // the ordered deck 1..52

  // Reads the deal stored under `key` and returns it. A date missing from the library, a malformed file or a
  // deal that is not 52 distinct cards 1..52 is logged and leaves the ordered deck, so a table is always dealt
  // from a whole deck.
  int* readdata(const std::string& key);
  bool read(const std::string& key);  // true when the library's deal was taken

  int* data() { return deal_; }

 private:
  int deal_[kCards];
};
