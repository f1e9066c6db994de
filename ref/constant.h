#pragma once
// Constants of the framework and the application: window numbers fixed per role and the
// text attributes in use. The border character sets and the centred title position belong
// to the window layer (platform/screen/window_layer.h).
namespace ref {

// Window numbers. Several windows may share a number; the newest one is found first.
namespace window {
inline constexpr int kBackground = 1;
inline constexpr int kTitleBox = 2;
inline constexpr int kResults = 8;
inline constexpr int kFormulaLine = 20;
inline constexpr int kMessageBox = 50;
inline constexpr int kNamedStatusLine = 53;
inline constexpr int kInformationBox = 54;
inline constexpr int kMenu = 71;  // every menu, also when menus nest
inline constexpr int kStatusLine = 83;
}  // namespace window

// PC text attributes: bits 0-3 foreground (bit 3 intensity), bits 4-6 background, bit 7 blink.
namespace attr {
inline constexpr int kResults = 10;         // light green on black
inline constexpr int kResultsFrame = 14;    // yellow on black
inline constexpr int kDisplayFrame = 10;    // light green on black: the results frame once an item is shown
inline constexpr int kBackground = 19;      // cyan on blue
inline constexpr int kMenuFrame = 30;       // yellow on blue
inline constexpr int kMenu = 31;            // bright white on blue
inline constexpr int kBackgroundFrame = 31;
inline constexpr int kStatusLine = 48;      // black on cyan
inline constexpr int kFormulaLine = 48;     // black on cyan, like the status line
inline constexpr int kMessageBox = 79;      // bright white on red
inline constexpr int kInformationBox = 114; // green on light grey
}  // namespace attr

}  // namespace ref
