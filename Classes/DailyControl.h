#pragma once
// The daily challenge's selected day, kept for the life of the process so that it survives paging, closing the
// calendar, playing the deal and coming back.
#include "DateUtils.h"

class Day;
class Month;
class Daily;

class DailyControl {
 public:
  static DailyControl* getInstance();

  virtual YMD getCurSelYMD() { return selYMD_; }
  virtual void setCurSelYMD(YMD date) { selYMD_ = date; }
  virtual Month* getMonth() { return month_; }
  virtual void setMonth(Month* month) { month_ = month; }
  virtual Daily* getDaily() { return daily_; }
  virtual void setDaily(Daily* daily) { daily_ = daily; }
  virtual DayData getSelDayData() { return selDayData_; }
  virtual bool getSelDayIsToday() { return selDayIsToday_; }

  // Selects a calendar cell: the previous cell of the same page loses its look, the play or replay button
  // follows the day's result. Nothing happens while no daily screen is open (cells live only inside it).
  void setCurSelDay(Day* day);
  Day* getCurSelDay() const { return selDay_; }

  // A page or a cell that goes away stops being remembered (the selected date stays).
  void forgetDay(Day* day);

  // Selects a date without a calendar cell: its result comes from the store, and whether it is today from the
  // clock (the calendar's cells carry both when they select themselves).
  void selectDay(YMD date);

  // Tests start from no selection.
  static void resetInstance();

 protected:
  DailyControl() = default;
  virtual ~DailyControl() = default;

 private:
  YMD selYMD_;
  Day* selDay_ = nullptr;  // not owned; the cell of the selected day while its page is shown
  Month* month_ = nullptr;
  Daily* daily_ = nullptr;
  DayData selDayData_;
  bool selDayIsToday_ = false;
};
