// A resumed menu under named status lines and boxes that come and go, as a program's steps
// make them: the menu shows one highlighted line, the one it has chosen.
#include <gtest/gtest.h>

#include "framework_screen.h"
#include "ref/constant.h"
#include "ref/general.h"
#include "ref/longmenu.h"
#include "ref/tpreds.h"
#include "ref/window.h"

namespace {

using testing_support::FrameworkScreen;
using testing_support::kEnter;
namespace scan = testing_support::scan;

constexpr int kMenuAttr = 31;

TEST(ResumedMenu, ShowsOneHighlightAfterAStepWithAStatusLineAndAnInformationBox) {
  FrameworkScreen s;
  s.define("status_def(\"menu\",48,\"menu\")\nstatus_def(\"step_info\",48,\"info\")\n"
           "status_def(\"step_windows\",48,\"windows\")\n");
  ref::status_make(s.platform, s.databases, "menu");
  const ref::Items entries{"Message box", "Information box", "Named windows", "Edit a list"};
  ref::Longmenu menu(s.platform, ref::MenuDefinitions{s.databases.general, s.databases.menus}, nullptr,
                     ref::MenuSpec{5, 2, 12, kMenuAttr, 30, entries, " Tour ", 0});

  s.press(scan::kDown);
  s.type(std::string(1, kEnter));
  ASSERT_EQ(menu.next(), 2);
  ref::status_make(s.platform, s.databases, "step_info");
  ref::info_box(s.platform, s.databases, "a notice");
  ref::status_remove(s.platform);
  s.platform.windows().go_to(ref::window::kMenu);

  s.press(scan::kDown);
  s.type(std::string(1, kEnter));
  ASSERT_EQ(menu.next(), 3);
  ref::status_make(s.platform, s.databases, "step_windows");
  ASSERT_EQ(s.platform.windows().active(), ref::window::kMenu);
  EXPECT_EQ(testing_support::view_active_window(s.platform, ref::reverse_attr(kMenuAttr)).highlighted,
            std::vector<int>{2});
}

}  // namespace
