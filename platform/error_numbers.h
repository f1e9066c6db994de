#pragma once
// Run-time error numbers. The README lists each with its meaning.
namespace platform::error {

// Keyboard and sound devices.
inline constexpr int kTerminalUnusable = 1001;  // standard input/output is not a terminal
// Files and channels.
inline constexpr int kFileNotFound = 1101;     // a file to be read does not exist or cannot be opened
inline constexpr int kFactSyntax = 1102;       // a line of a fact file is not a well-formed fact
inline constexpr int kIntegerRange = 1103;     // an integer in a fact file lies outside -32768..32767
inline constexpr int kReadFailed = 1104;       // reading a file failed part way
inline constexpr int kCannotCreate = 1105;     // a file cannot be created or emptied for writing
inline constexpr int kWriteFailed = 1106;      // writing to (or flushing) a file failed
inline constexpr int kUnknownChannel = 1107;   // output selected to a channel that is not open
// Voices.
inline constexpr int kSoundFontFailed = 1108;  // a SoundFont that is there does not load
// Windows.
inline constexpr int kBoxOffScreen = 1201;     // a box off the screen, or framed under 3 rows/columns
inline constexpr int kOutsideWindow = 1202;    // a field or the cursor outside the window
inline constexpr int kBadWindowNumber = 1203;  // number outside 1..127, or shift to a window not open
inline constexpr int kTooManyWindows = 1205;   // a 50th window
inline constexpr int kBadRemoveNumber = 1209;  // remove with a number outside 1..127
inline constexpr int kBadBorder = 1213;        // border text not exactly 6 characters
// Text and arithmetic.
inline constexpr int kStringTooLong = 1602;    // a text longer than 65533 characters
inline constexpr int kFormatValues = 1603;     // a format has more placeholders than values
inline constexpr int kOverflow = 1604;         // 16-bit integer arithmetic out of range

}  // namespace platform::error
