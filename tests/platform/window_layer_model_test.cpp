// The window layer against a reference model of what the screen should show: the plain
// screen with every open window's picture painted over it, in the order they were raised.
// Each window of the model keeps its picture in a layer of its own that holds that window
// alone, so the model shares the layer's writing rules but none of its stacking.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/screen/window_layer.h"

namespace {

using platform::ScreenBuffer;
using platform::WindowLayer;
using platform::WindowParams;

// windows_ stays in opening order, which decides the newest window of a number and the one beneath
// another. The painting order lives apart in Picture::raised, so raising a window never moves it
// in the vector.
class ReferenceModel {
 public:
  // Id 0 means the plain screen; windows take ids from 1 up, so active_ == 0 cannot be mistaken
  // for a window.
  ReferenceModel() { plain_.id = 0; }

  // The window is opened at its real place in a layer of its own, so its picture has the same
  // screen coordinates as in the layer under test. It starts on top and active.
  void open(const WindowParams& params) {
    Picture w;
    w.id = next_id_++;
    w.raised = next_raise_++;
    w.params = params;
    w.alone.open(params);
    windows_.push_back(std::move(w));
    active_ = windows_.back().id;
  }
  // Raises the window and makes it active. The number must belong to an open window; step() picks
  // it from open_numbers(), so newest() finds one.
  void shift(int number) {
    Picture* w = newest(number);
    w->raised = next_raise_++;
    active_ = w->id;
  }
  // Changes where writes go but not the painting order, so a covered window can be written to and
  // stay covered.
  void go_to(int number) { active_ = newest(number)->id; }
  void go_to_plain_screen() { active_ = 0; }
  void write(const std::string& text) { active().alone.write(text); }
  void remove(int number, bool refresh) {
    Picture* w = newest(number);
    if (w == nullptr) return;
    // Must come before the erase: id_beneath walks windows_ until it meets this window, and
    // erasing invalidates w.
    if (w->id == active_) active_ = id_beneath(*w);
    if (refresh) {
      erase(w->id);
    } else {
      // The picture goes on being painted at its old height, but the window can no longer be found
      // by number or become active.
      w->left_behind = true;
    }
  }
  void remove_active() {
    if (active_ == 0) return;
    const int gone = active_;
    active_ = id_beneath(active());
    erase(gone);
  }

  std::optional<int> active_number() const {
    if (active_ == 0) return std::nullopt;
    for (const Picture& w : windows_) {
      if (w.id == active_) return w.params.number;
    }
    return std::nullopt;
  }
  // Lists a number once for each open window that has it, oldest first.
  std::vector<int> open_numbers() const {
    std::vector<int> numbers;
    for (const Picture& w : windows_) {
      if (!w.left_behind) numbers.push_back(w.params.number);
    }
    return numbers;
  }

  // Paints from the lowest raise to the highest, so a later picture overwrites an earlier one
  // where they overlap. Windows left behind are painted too.
  ScreenBuffer screen() const {
    ScreenBuffer shown = plain_.alone.screen();
    std::vector<const Picture*> order;
    for (const Picture& w : windows_) order.push_back(&w);
    // Raise values are unique, so the order has no ties. Pointers are sorted to leave windows_ in
    // opening order.
    std::sort(order.begin(), order.end(), [](const Picture* a, const Picture* b) { return a->raised < b->raised; });
    for (const Picture* w : order) {
      const WindowParams& p = w->params;
      for (int r = p.row; r < p.row + p.height; ++r) {
        for (int c = p.col; c < p.col + p.width; ++c) shown.at(r, c) = w->alone.screen().at(r, c);
      }
    }
    return shown;
  }

 private:
  struct Picture {
    int id = 0;
    long raised = 0;
    bool left_behind = false;
    WindowParams params;
    WindowLayer alone;
  };

  // Searches from the back, so with two windows 3 open the one opened last is found. The pointer
  // holds until windows_ next changes.
  Picture* newest(int number) {
    for (auto w = windows_.rbegin(); w != windows_.rend(); ++w) {
      if (!w->left_behind && w->params.number == number) return &*w;
    }
    return nullptr;
  }
  Picture& active() {
    for (Picture& w : windows_) {
      if (w.id == active_) return w;
    }
    return plain_;
  }
  // Beneath means opened earlier, however the windows were raised since. With ids 1, 2 and 3 and 2
  // left behind, beneath 3 is 1, and beneath 1 is 0, the plain screen.
  int id_beneath(const Picture& w) const {
    int id = 0;
    for (const Picture& older : windows_) {
      if (older.id == w.id) break;
      if (!older.left_behind) id = older.id;
    }
    return id;
  }
  void erase(int id) {
    std::erase_if(windows_, [&](const Picture& w) { return w.id == id; });
  }

  Picture plain_;
  std::vector<Picture> windows_;
  int active_ = 0;
  int next_id_ = 1;
  // Opening and shifting draw from this one counter, which makes their raise values comparable.
  long next_raise_ = 1;
};

// Drives the layer and the model with the same random operations, on a few window numbers
// so that numbers repeat, and boxes that overlap.
class RandomSession {
 public:
  // The seed fixes the whole sequence on a given standard library. Adding or reordering a pick()
  // changes what each seed plays.
  explicit RandomSession(unsigned seed) : random_(seed) {}

  // One operation; its description, for a failure's report.
  std::string step() {
    const std::vector<int> open = model_.open_numbers();
    const int op = pick(0, 9);
    // With no window open there is no number to pick, so the step opens one whatever was drawn.
    if (open.empty() || op <= 1) return open_window();
    const int number = open[static_cast<std::size_t>(pick(0, static_cast<int>(open.size()) - 1))];
    switch (op) {
      case 2:
      case 3:
        layer_.shift(number);
        model_.shift(number);
        return "shift " + std::to_string(number);
      case 4:
        layer_.go_to(number);
        model_.go_to(number);
        return "go_to " + std::to_string(number);
      case 5:
      case 6: {
        const std::string text = some_text();
        layer_.write(text);
        model_.write(text);
        return "write " + text;
      }
      case 7: {
        const bool refresh = pick(0, 3) != 0;
        layer_.remove(number, refresh);
        model_.remove(number, refresh);
        return "remove " + std::to_string(number) + (refresh ? "" : " without refresh");
      }
      case 8:
        layer_.remove_active();
        model_.remove_active();
        return "remove_active";
      default:
        layer_.go_to_plain_screen();
        model_.go_to_plain_screen();
        return "go_to_plain_screen";
    }
  }

  const WindowLayer& layer() const { return layer_; }
  const ReferenceModel& model() const { return model_; }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  std::string open_window() {
    // Stops short of the layer's limit, so the open below does not raise an error for too many
    // windows.
    if (model_.open_numbers().size() >= static_cast<std::size_t>(platform::kMaxWindows)) return "(full)";
    const bool framed = pick(0, 2) != 0;
    // A frame takes one cell on each side, so a framed box of 3 by 3 is the smallest with an
    // interior.
    const int min = framed ? 3 : 1;
    const int height = pick(min, 12);
    const int width = pick(min, 40);
    const int number = pick(1, 5);
    const int attr = pick(1, 127);
    const int frame = framed ? pick(1, 127) : 0;
    // Keeps the box on the 25 by 80 screen: a height of 12 allows rows 0 to 13, and 13 + 12 = 25.
    const int row = pick(0, 25 - height);
    const int col = pick(0, 80 - width);
    const WindowParams params{number, attr, frame, "t", row, col, height, width, true, platform::kCentredTitle,
                              platform::kDoubleBorder};
    layer_.open(params);
    model_.open(params);
    std::ostringstream what;
    what << "open " << params.number << " at " << params.row << "," << params.col << " " << params.height << "x"
         << params.width;
    return what.str();
  }

  std::string some_text() {
    // The newline and tab bring in line ends, tab stops and scrolling, which small boxes reach
    // within 30 characters.
    static const std::string kLetters = "abcdefghijklmnopqrstuvwxyz\n\t";
    std::string text;
    for (int n = pick(1, 30); n > 0; --n) {
      text += kLetters[static_cast<std::size_t>(pick(0, static_cast<int>(kLetters.size()) - 1))];
    }
    return text;
  }

  std::mt19937 random_;
  WindowLayer layer_;
  ReferenceModel model_;
};

TEST(WindowLayerModel, AnySequenceShowsEveryOpenWindowPaintedInTheOrderRaised) {
  for (unsigned seed = 1; seed <= 300; ++seed) {
    RandomSession session(seed);
    std::vector<std::string> steps;
    for (int n = 0; n < 60; ++n) {
      steps.push_back(session.step());
      const bool same_screen = session.layer().screen() == session.model().screen();
      // Compares numbers, so two windows sharing one look alike here; a mix-up between them can
      // show on the screen after a later write.
      const bool same_active = session.layer().active() == session.model().active_number();
      if (same_screen && same_active) continue;
      std::string history;
      for (const std::string& s : steps) history += "  " + s + "\n";
      ADD_FAILURE() << "seed " << seed << ": " << (same_screen ? "" : "the screen differs ")
                    << (same_active ? "" : "the active window differs ") << "after\n"
                    << history << "layer:\n"
                    << session.layer().screen().dump() << "model:\n"
                    << session.model().screen().dump();
      // Stops at the first difference, as later steps would start from states that already
      // disagree.
      return;
    }
  }
}

// Two ways to lose a picture, one case each.
TEST(WindowLayerModel, AWindowRemovedWithoutRefreshLeavesItsTextWhenANewerWindowOverItCloses) {
  WindowLayer w;
  w.open(10, 31, 30, "", 2, 2, 6, 20);
  w.write("left behind");
  const ScreenBuffer ten = w.screen();
  // Same box as 10, so 10 is wholly covered when it is removed and its picture must survive out of
  // sight.
  w.open(20, 48, 30, "", 2, 2, 6, 20);
  w.remove(10, false);
  w.remove(20);
  EXPECT_EQ(w.screen(), ten);
  EXPECT_FALSE(w.active());
  EXPECT_EQ(w.open_count(), 0u);
}

TEST(WindowLayerModel, ThreeWindowsOnOneBoxRemovedMiddleTopBottomLeaveThePlainScreen) {
  WindowLayer w;
  // The index is the number of windows opened so far, so shown[1] is the screen with window 1
  // alone.
  std::vector<ScreenBuffer> shown{w.screen()};  // the plain screen, then with 1, 2 and 3 open
  for (int number : {1, 2, 3}) {
    // The attributes 17, 33 and 49 differ, so a cell restored from the wrong window fails the
    // comparison.
    w.open(number, 16 * number + 1, 30, "", 4, 4, 8, 30);
    w.write(std::string(static_cast<std::size_t>(number), '*'));
    shown.push_back(w.screen());
  }
  w.remove(2);
  EXPECT_EQ(w.screen(), shown[3]) << "3 covers the whole box";
  w.remove(3);
  EXPECT_EQ(w.screen(), shown[1]) << "1 shows again, not what 2 covered";
  w.remove(1);
  EXPECT_EQ(w.screen(), shown[0]);
}

}  // namespace
