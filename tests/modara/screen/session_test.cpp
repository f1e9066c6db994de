// Whole sessions of the program on the headless devices: the screen, the print file's bytes
// and the tones played.
#include <gtest/gtest.h>

#include "platform/error_numbers.h"
#include "platform/run_time_error.h"
#include "modara/screen/session_fixture.h"
#include "modara/theory/notes.h"

namespace modara::testing {
namespace {

// The second line of the separator already holds the single space that stands before the first
// note name, so expected blocks append the names to it directly.
const std::string kSeparatorBytes = " " + std::string(70, '-') + "\r\n ";

// Row 16 holds the window's title border, so the rows of names and signs are counted from the row
// below it.
constexpr int kResultsRow = 17;  // first interior row of the results window
constexpr int kResultsCol = 2;

// The default of 64 cells covers eight notes, as each name or sign takes a tab stop of eight
// cells.
std::string results_line(const Session& s, int line, int cells = 64) {
  return s.text(kResultsRow + line, kResultsCol, cells);
}

// Width is counted in bytes and longer text is cut, so this suits plain ASCII only: "F#/Gb" at
// width 8 gains three spaces, but a box-drawing glyph would count as several cells.
std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

// The std::string fill constructor takes a single char, while these glyphs are several bytes each
// in UTF-8, so whole strings are joined instead.
std::string repeat(const std::string& glyph, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += glyph;
  return s;
}

// The check is queued ahead of Esc, so it runs while the main menu waits for its first key. The
// widths add up to the full screen: 1 + 35 + 8 + 35 + 1 = 80 cells for the top border, and 1 + 34
// + 8 + 34 + 1 = 78 for the results window.
TEST_F(Session, StartUpScreen) {
  check([&] {
    EXPECT_EQ(text(0, 0, 80), "╔" + repeat("═", 35) + " Modara " + repeat("═", 35) + "╗");
    EXPECT_EQ(text(1, 0, 23), "║╔══ Choose Option ══╗░");
    EXPECT_EQ(screen().at(1, 2).attr, 30);
    EXPECT_EQ(text(2, 2, 19), "Scales             ");
    EXPECT_EQ(screen().at(2, 2).attr, 121) << "the first entry is highlighted";
    EXPECT_EQ(screen().at(3, 2).attr, 31);
    EXPECT_EQ(text(9, 2, 19), "Songs by Key       ");
    EXPECT_EQ(text(10, 1, 21), "╚═══════════════════╝");
    EXPECT_EQ(text(11, 0, 4), "║░░░");
    EXPECT_EQ(screen().at(11, 1).attr, 19);
    EXPECT_EQ(text(16, 1, 78), "┌" + repeat("─", 34) + " Results" + repeat("─", 34) + "┐");
    EXPECT_EQ(screen().at(16, 1).attr, 14);
    EXPECT_EQ(text(17, 2, 76), std::string(76, ' ')) << "the results window starts empty";
    EXPECT_EQ(text(23, 0, 80), "╚" + repeat("═", 78) + "╝");
    EXPECT_EQ(text(24, 0, 80), padded("Use cursor keys to scroll, Press Esc to exit", 80));
    EXPECT_EQ(screen().at(24, 0).attr, 48);
  });
  key(kEsc);
  EXPECT_EQ(run(), 0);
}

// The assertions come after run() has returned, which works because the fixture keeps the platform
// alive. Comparing the last frame with the buffer shows that the final clearing reached the
// display and did not stay in memory.
TEST_F(Session, EscAsTheFirstKeyEndsWithAClearedScreen) {
  key(kEsc);
  EXPECT_EQ(run(), 0);
  for (int r = 0; r < 25; ++r) EXPECT_EQ(text(r, 0, 80), std::string(80, ' ')) << "row " << r;
  EXPECT_EQ(platform->windows().open_count(), 0u);
  EXPECT_EQ(dev.display.last_frame(), screen()) << "the cleared screen was shown";
}

TEST_F(Session, ScaleInKeyDShowsPrintsAndPlays) {
  write_file("scales.dat", "scale(\"Major\",[1,2,3,4,5,6,7,8])\nstr(\"Major\",\"Ionian\")\n");
  keys({kEnter});        // Scales
  // The key menu opens on C and steps by semitones: C, C#/Db, D.
  down(2);               // key D
  keys({kEnter, kEnter});  // the first scale
  check([&] {
    EXPECT_EQ(results_line(*this, 0), "D       E       F#/Gb   G       A       B       C#/Db   D       ");
    EXPECT_EQ(results_line(*this, 1), std::string(64, ' '));
    EXPECT_EQ(results_line(*this, 2), "♫       ♫       ♫       ♫       ♫       ♫       ♫       ♫       ");
    const std::string top = text(16, 1, 78);
    EXPECT_EQ(top.substr(0, 3), "╔");
    EXPECT_NE(top.find("═ Major scale of D ═"), std::string::npos) << top;
    EXPECT_EQ(screen().at(16, 1).attr, 10);
    // Each degree is written as the number between two spaces, so eight one-digit degrees fill 24
    // cells and the last two cells stay blank.
    EXPECT_EQ(text(24, 0, 26), " 1  2  3  4  5  6  7  8   ");
    // A block ends with a tab after its last name and has no closing line break; the next block
    // brings its own two at the start.
    EXPECT_EQ(read_file("scales.prt"), "\r\n\r\n Major scale of D \r\n" + kSeparatorBytes +
                                           "D\tE\tF#/Gb\tG\tA\tB\tC#/Db\tD\t")
        << "the print file is on disk as soon as the display is shown";
    EXPECT_EQ(platform->windows().parameters().title, " Choose Scale ") << "the item menu answers next";
  });
  // Each Esc leaves one menu: the item menu, the key menu, then the main menu, which ends the
  // program.
  keys({kEsc, kEsc, kEsc});
  EXPECT_EQ(run(), 0);
  // Degree 8 is the root an octave higher, at twice its frequency: 2 * 587 = 1174.
  EXPECT_EQ(tone_frequencies(), (std::vector<int>{587, 659, 741, 783, 880, 987, 1110, 1174}));
  EXPECT_EQ(dev.speaker.tones().front().started_at, 18) << "the notes follow a pause of 18 hundredths";
  // Seven notes of 18 hundredths precede the last one, so it starts at 18 + 126 = 144.
  EXPECT_EQ(dev.speaker.tones().back().started_at, 18 + 7 * 18);
}

// A speaker that runs a check as each tone begins.
class WatchingSpeaker : public platform::Speaker {
 public:
  explicit WatchingSpeaker(std::function<void()> on_tone) : on_tone_(std::move(on_tone)) {}
  // The callback runs inside tone(), before control returns to the program, so it sees the display
  // exactly as it stands when the tone is requested. Frequency and length are ignored.
  void tone(int, int) override { on_tone_(); }

 private:
  std::function<void()> on_tone_;
};

// Runs the program on the session's keys, calling `on_tone` as each tone begins.
int run_watching_tones(Session& session, std::function<void()> on_tone) {
  // This speaker stands in for the recording one, so dev.speaker notes no tones in such a run. The
  // platform is local too: the fixture's own pointer is not set here, and callbacks have to read
  // dev.display instead of calling screen() or text().
  WatchingSpeaker speaker(std::move(on_tone));
  platform::Platform p(platform::Devices{session.dev.display, session.dev.keyboard, speaker, session.dev.clock});
  Application app(p);
  return app.run();
}

TEST_F(Session, EachNoteSignIsOnTheScreenAsItsToneStarts) {
  write_file("scales.dat", "scale(\"Triad\",[1,3,5])\n");
  keys({kEnter, kEnter, kEnter, kEsc, kEsc, kEsc});
  std::vector<std::string> seen;
  // One capture is taken per tone from the last frame shown, not from the screen buffer. A sign
  // drawn only after its tone had begun would leave the first capture blank and every later one a
  // sign short.
  EXPECT_EQ(run_watching_tones(*this, [&] { seen.push_back(dev.display.last_frame().text(kResultsRow + 2, kResultsCol, 24)); }), 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"♫                       ", "♫       ♫               ",
                                            "♫       ♫       ♫       "}));
}

// A riff of 40 notes: 1 to 8 and back down, and on from there, with rests.
const std::vector<int> kLongRiff{1, 2, 3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3, 2, 1, 0, 3, 5, 8, 10,
                                 12, 10, 8, 5, 3, 1, 0, -3, 4, -5, 5, -7, 8, 5, -7, 5, 4, -3, 1, 0};

std::string riff_fact(const std::vector<int>& degrees) {
  // Builds one catalogue line; the degrees 1, 0, -3 give scale("Long",[1,0,-3]). The comma goes
  // before each degree except the first, and an empty vector gives an empty list.
  std::string list;
  for (int d : degrees) list += (list.empty() ? "" : ",") + std::to_string(d);
  return "scale(\"Long\",[" + list + "])\n";
}

// A name or sign as the screen shows it, padded to its tab stop.
std::string cell(int degree, bool sign) {
  // A rest shows the same bar in the row of names and in the row of signs, so it is handled before
  // `sign` is looked at. The glyphs are written out with their seven spaces because padded()
  // counts bytes.
  if (degree == 0) return "▬       ";
  if (sign) return "♫       ";
  // The optional is dereferenced unchecked, so the degrees passed in need a note in key 1.
  return padded(std::string(transpose(degree, 1)->name), 8);
}

// What the results window shows while note `sounding` of `degrees` plays in key C: its
// page of 18, nine names a line, each line of names with the signs of the notes sounded so
// far directly beneath, 72 columns of each row; and the formula line, the page's degrees.
std::vector<std::string> long_page_while(const std::vector<int>& degrees, std::size_t sounding) {
  constexpr std::size_t kPerLine = 9, kPerPage = 18;
  // Integer division rounds down to the start of the page: note 20 gives 20 / 18 * 18 = 18, and
  // notes 0 to 17 give 0.
  const std::size_t first = sounding / kPerPage * kPerPage;
  // Rows 0 and 3 hold names, 1 and 4 the signs beneath them, row 2 stays blank and row 5 is the
  // formula line.
  std::vector<std::string> rows(6);
  // Entries are counted separately because the byte length of a row with note signs or bars is not
  // its width on the screen.
  std::vector<std::size_t> cells(5, 0);
  for (std::size_t i = first; i < std::min(degrees.size(), first + kPerPage); ++i) {
    // The first nine notes of a page go to row 0 and the next nine to row 3: for the tenth note, 9
    // / 9 * 3 = 3.
    const std::size_t line = (i - first) / kPerLine * 3;
    rows[line] += cell(degrees[i], false);
    ++cells[line];
    // The sounding note is included because its sign is drawn before its tone starts. Names and
    // degrees are not held back this way: the whole page of them shows from its first note.
    if (i <= sounding) {
      rows[line + 1] += cell(degrees[i], true);
      ++cells[line + 1];
    }
    rows[5] += " " + std::to_string(degrees[i]) + " ";
  }
  // Fills each row to 72 cells. On the last page of the 40-note riff four names are left, so their
  // row gets 72 - 32 = 40 spaces; the blank row gets all 72.
  for (std::size_t r = 0; r < 5; ++r) rows[r] += std::string(72 - 8 * cells[r], ' ');
  return rows;
}

std::vector<std::string> long_page_shown(const platform::ScreenBuffer& screen) {
  std::vector<std::string> rows;
  // Five rows are read, blank one included, in the same order as long_page_while() builds them, so
  // the two vectors can be compared whole.
  for (int r = 0; r < 5; ++r) rows.push_back(screen.text(kResultsRow + r, kResultsCol, 72));
  rows.push_back(screen.text(24, 0, 80));
  return rows;
}

std::vector<std::string> long_page_expected(std::size_t sounding) {
  std::vector<std::string> rows = long_page_while(kLongRiff, sounding);
  // The formula line is compared over the full width of the screen, so leftovers of a longer line
  // from the page before would be noticed. It is plain ASCII, so resizing by bytes is right.
  rows[5].resize(80, ' ');
  return rows;
}

std::string long_riff_printed() {
  std::string names;
  // A rest goes to the print file as the byte 0x16, which is the bar glyph in code page 437, while
  // the screen text holds the same glyph in UTF-8. Names run on without page breaks.
  for (int d : kLongRiff) names += (d == 0 ? std::string("\x16") : std::string(transpose(d, 1)->name)) + "\t";
  return "\r\n\r\n Long scale of C \r\n" + kSeparatorBytes + names;
}

TEST_F(Session, ALongItemIsShownAPageAtATimeWithEverySignUnderItsName) {
  write_file("scales.dat", riff_fact(kLongRiff));
  keys({kEnter, kEnter, kEnter, kEsc, kEsc, kEsc});
  // Counts the tones begun and so is the index of the note now sounding. Rests are counted as
  // well, since they also reach the speaker; the pages turn at indexes 18 and 36.
  std::size_t sounding = 0;
  EXPECT_EQ(run_watching_tones(*this,
                               [&] {
                                 EXPECT_EQ(long_page_shown(dev.display.last_frame()), long_page_expected(sounding))
                                     << "while note " << sounding << " sounds";
                                 ++sounding;
                               }),
            0);
  // Without this the test would pass if no tone ever came, as the comparisons are made only inside
  // the callback.
  EXPECT_EQ(sounding, kLongRiff.size());
  EXPECT_EQ(read_file("scales.prt"), long_riff_printed()) << "every name, as for a short item";
}

// The list that plays is empty and the long one is the second of the name: nothing plays
// and nothing shows in the results window, and every name is printed.
TEST_F(Session, ALongItemWhoseFirstListIsEmptyShowsNoPage) {
  write_file("scales.dat", "scale(\"Long\",[])\n" + riff_fact(kLongRiff));
  keys({kEnter, kEnter, kEnter});
  check([&] { EXPECT_EQ(results_line(*this, 0, 72), std::string(72, ' ')); });
  keys({kEsc, kEsc, kEsc});
  EXPECT_EQ(run({"-q"}), 0);
  EXPECT_EQ(read_file("scales.prt"), long_riff_printed());
}

TEST_F(Session, QuietKeepsTheFirstPageOfALongItem) {
  write_file("scales.dat", riff_fact(kLongRiff));
  keys({kEnter, kEnter, kEnter});
  // Index 17 is the last note of the first page, so the expected page carries all 18 signs
  // although nothing has sounded. The display does not move on to the second page.
  check([&] { EXPECT_EQ(long_page_shown(screen()), long_page_expected(17)); });
  keys({kEsc, kEsc, kEsc});
  EXPECT_EQ(run({"-q"}), 0);
  EXPECT_EQ(read_file("scales.prt"), long_riff_printed());
}

// A kill while the notes play, even SIGKILL, must not lose what is already on the screen.
TEST_F(Session, ThePrintFileHoldsTheDisplayOnDiskWhenItsFirstNoteSounds) {
  write_file("scales.dat", "scale(\"Triad\",[1,3,5])\nscale(\"Fifth\",[1,5])\n");
  keys({kEnter, kEnter, kEnter});
  // The item menu comes back with Triad still highlighted, so one step down reaches Fifth.
  down();
  keys({kEnter, kEsc, kEsc, kEsc});
  std::vector<std::string> on_disk;
  EXPECT_EQ(run_watching_tones(*this, [&] { on_disk.push_back(read_file("scales.prt")); }), 0);
  const std::string triad = "\r\n\r\n Triad scale of C \r\n" + kSeparatorBytes + "C\tE\tG\t";
  const std::string fifth = "\r\n\r\n Fifth scale of C \r\n" + kSeparatorBytes + "C\tG\t";
  // Three tones of Triad and two of Fifth give five snapshots. Each block is already complete at
  // its first tone, and the second is appended without touching the first.
  EXPECT_EQ(on_disk, (std::vector<std::string>{triad, triad, triad, triad + fifth, triad + fifth}));
}

TEST_F(Session, ChordInKeyE) {
  write_file("chords.dat", "scale(\"Major\",[1,3,5])\n");
  down(1);
  keys({kEnter});  // Chords
  down(4);
  keys({kEnter, kEnter});  // E, Major
  check([&] {
    EXPECT_EQ(results_line(*this, 0, 24), "E       G#/Ab   B       ");
    // A chord heading has no space at its end, so the border follows the word directly, unlike the
    // scale heading.
    EXPECT_NE(text(16, 1, 78).find("═ E Major chord═"), std::string::npos) << text(16, 1, 78);
  });
  keys({kEsc, kEsc, kEsc});
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(read_file("chords.prt"), "\r\n\r\n E Major chord\r\n" + kSeparatorBytes + "E\tG#/Ab\tB\t");
}

// MODARA_DATA's folder gives the catalogues; the print file stays in the current folder.
TEST_F(Session, CataloguesFromAnotherFolderPrintFilesInTheCurrentOne) {
  testing_support::TempFolder catalogues{"modara-catalogues"};
  catalogues.write("chords.dat", "scale(\"Major\",[1,3,5])\n");
  down(1);
  keys({kEnter, kEnter, kEnter, kEsc, kEsc, kEsc});  // Chords, C, Major
  // run() in the fixture passes no catalogue folder, so the platform is set up by hand here and
  // the folder goes to the application as its second argument.
  platform = std::make_unique<platform::Platform>(dev.devices());
  Application app(*platform, catalogues.dir().string());
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(read_file("chords.prt"), "\r\n\r\n C Major chord\r\n" + kSeparatorBytes + "C\tE\tG\t");
  EXPECT_FALSE(std::filesystem::exists(catalogues.path("chords.prt")));
}

TEST_F(Session, RestShowsTheBarAndSoundsSilence) {
  write_file("songs.dat", "scale(\"Rest\",[1,0,5])\n");
  down(3);
  keys({kEnter, kEnter, kEnter});  // Songs, C, Rest
  check([&] {
    EXPECT_EQ(results_line(*this, 0, 24), "C       ▬       G       ");
    EXPECT_EQ(results_line(*this, 2, 24), "♫       ▬       ♫       ");
    EXPECT_EQ(text(24, 0, 10), " 1  0  5  ");
  });
  keys({kEsc, kEsc, kEsc});
  run();
  // The rest still takes its turn as a tone, at 32767 Hz, so it keeps its place between the two
  // notes.
  EXPECT_EQ(tone_frequencies(), (std::vector<int>{523, 32767, 783}));
  // The last six bytes are the three entries, one byte each, with their tabs.
  EXPECT_EQ(read_file("songs.prt").substr(read_file("songs.prt").size() - 6), "C\t\x16\tG\t");
}

// The same degree ends in two ways. In C it gives the name "Bad" and a silent tone, and the list
// goes on to G. In C#/Db there is no note at all, so the display ends before it: the 5 that
// follows is not shown, printed or played, and only the root sounds.
TEST_F(Session, DegreeThirteenIsBadInKeyCAndStopsTheDisplayInKeyDb) {
  write_file("scales.dat", "scale(\"Odd\",[1,13,5])\n");
  keys({kEnter, kEnter, kEnter});  // Scales, C, Odd
  check([&] {
    EXPECT_EQ(results_line(*this, 0, 24), "C       Bad     G       ");
    EXPECT_EQ(text(24, 0, 12), " 1  13  5   ");
  });
  keys({kEsc});      // back to the key menu
  // The key menu is resumed on C, so one step reaches C#/Db.
  down(1);
  keys({kEnter, kEnter});  // C#/Db, Odd
  check([&] {
    EXPECT_EQ(results_line(*this, 0, 16), "C#/Db           ");
    EXPECT_EQ(text(24, 0, 12), " 1  13      ") << "the number is shown, the display stops there";
    EXPECT_EQ(platform->windows().parameters().title, " Choose Scale ");
  });
  keys({kEsc, kEsc, kEsc});
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(tone_frequencies(), (std::vector<int>{523, 32767, 783, 555}));
  EXPECT_EQ(read_file("scales.prt"), "\r\n\r\n Odd scale of C \r\n" + kSeparatorBytes + "C\tBad\tG\t" +
                                         "\r\n\r\n Odd scale of C#/Db \r\n" + kSeparatorBytes + "C#/Db\t");
}

// Items are looked up by name, so choosing the second "Dup" gives the same result as the first.
// The degrees of both lists are joined as 1, 3, 5 on the screen and in the print file, while only
// 1 and 3 sound.
TEST_F(Session, ANameGivenTwiceShowsBothListsAndPlaysTheFirst) {
  write_file("scales.dat", "scale(\"Dup\",[1,3])\nscale(\"Dup\",[5])\n");
  keys({kEnter, kEnter});
  down(1);
  keys({kEnter});  // the second "Dup"
  check([&] {
    EXPECT_EQ(results_line(*this, 0, 24), "C       E       G       ");
    EXPECT_EQ(text(24, 0, 12), " 1  3  5    ");
  });
  keys({kEsc, kEsc, kEsc});
  run();
  EXPECT_EQ(read_file("scales.prt"), "\r\n\r\n Dup scale of C \r\n" + kSeparatorBytes + "C\tE\tG\t");
  EXPECT_EQ(tone_frequencies(), (std::vector<int>{523, 659}));
  EXPECT_EQ(text(24, 0, 10), std::string(10, ' '));
}

TEST_F(Session, TheSameItemTwiceWritesTwoBlocks) {
  write_file("scales.dat", "scale(\"Fifth\",[1,5])\n");
  // The first three keys choose Scales, C and Fifth; the item menu then returns with Fifth
  // highlighted, so the fourth shows it again.
  keys({kEnter, kEnter, kEnter, kEnter});
  check([&] {
    EXPECT_EQ(results_line(*this, 0, 16), "C       G       ") << "cleared and drawn again";
    EXPECT_EQ(text(24, 0, 8), " 1  5   ");
  });
  keys({kEsc, kEsc, kEsc});
  run();
  const std::string block = "\r\n\r\n Fifth scale of C \r\n" + kSeparatorBytes + "C\tG\t";
  EXPECT_EQ(read_file("scales.prt"), block + block);
}

TEST_F(Session, AnItemWithAnEmptyDegreeListShowsItsHeadingAndNothingElse) {
  write_file("scales.dat", "scale(\"Empty\",[])\n");
  keys({kEnter, kEnter, kEnter});
  check([&] {
    EXPECT_NE(text(16, 1, 78).find("═ Empty scale of C ═"), std::string::npos) << text(16, 1, 78);
    for (int line = 0; line < 5; ++line) EXPECT_EQ(results_line(*this, line, 76), std::string(76, ' '));
    EXPECT_EQ(text(24, 0, 80), std::string(80, ' ')) << "the formula line, cleared";
    EXPECT_EQ(platform->windows().parameters().title, " Choose Scale ");
  });
  keys({kEsc, kEsc, kEsc});
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(read_file("scales.prt"), "\r\n\r\n Empty scale of C \r\n" + kSeparatorBytes);
  EXPECT_TRUE(dev.speaker.tones().empty());
  EXPECT_EQ(dev.clock.now(), 18) << "only the pause";
}

struct HeadingCase {
  // Position in the main menu counted from 1, so the test presses Down one time fewer.
  int choice;
  std::string catalogue;
  std::string print_file;
  // Holds its own outer spaces, which differ between the options, so the test adds only the border
  // glyphs or line breaks around it.
  std::string heading;
};

class SessionHeadings : public Session, public ::testing::WithParamInterface<HeadingCase> {};

// The first entry of each menu, the key C and the item "Lick", in either order.
TEST_P(SessionHeadings, TitleTheResultsAndThePrintFile) {
  const HeadingCase& c = GetParam();
  write_file(c.catalogue, "scale(\"Lick\",[1])\n");
  down(c.choice - 1);
  // The same three keys fit both kinds of option: option, key, item for the plain ones, and
  // option, item, key for those by key. The first key is C and the only item is "Lick".
  keys({kEnter, kEnter, kEnter});
  check([&] { EXPECT_NE(text(16, 1, 78).find("═" + c.heading + "═"), std::string::npos) << text(16, 1, 78); });
  keys({kEsc, kEsc, kEsc});
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(read_file(c.print_file), "\r\n\r\n" + c.heading + "\r\n" + kSeparatorBytes + "C\t");
}

INSTANTIATE_TEST_SUITE_P(
    Options, SessionHeadings,
    ::testing::Values(HeadingCase{3, "riffs.dat", "riffs.prt", " Lick riff in key of C "},
                      HeadingCase{4, "songs.dat", "songs.prt", " Lick in key of C "},
                      HeadingCase{6, "chords.dat", "chords.prt", " C Lick chord"},
                      HeadingCase{7, "riffs.dat", "riffs.prt", " Lick riff in key of C "},
                      HeadingCase{8, "songs.dat", "songs.prt", " Lick in key of C "}));

// The status line moves to the last row, 42, while the backdrop keeps its 24 rows and the formula
// line stays on row 24. On a 25-row screen those two lines share a row and the formula covers the
// help text; here both must be visible together.
TEST_F(Session, AWholeSessionOnA43RowScreen) {
  write_file("scales.dat", "scale(\"Triad\",[1,3,5])\nstr(\"Triad\",\"chord\")\n");
  check([&] {
    EXPECT_EQ(text(23, 0, 2), "╚═");
    EXPECT_EQ(text(24, 0, 80), padded("Usr cursor keys to scroll, Press Esc to exit", 80))
        << "the formula line shows below the backdrop";
    EXPECT_EQ(text(30, 0, 80), std::string(80, ' '));
    EXPECT_EQ(text(42, 0, 80), padded("Use cursor keys to scroll, Press Esc to exit", 80));
    EXPECT_EQ(screen().at(42, 0).attr, 48);
  });
  keys({kEnter, kEnter, kEnter});  // Scales, C, Triad
  check([&] {
    EXPECT_EQ(results_line(*this, 0, 24), "C       E       G       ");
    EXPECT_EQ(text(24, 0, 10), " 1  3  5  ");
    EXPECT_EQ(text(42, 0, 44), "Use cursor keys to scroll, Press Esc to exit") << "not covered by the formula line";
    EXPECT_EQ(text(42, 70, 10), "│ chord   ");
  });
  keys({kEsc, kEsc, kEsc});
  EXPECT_EQ(run({}, {43, 80}), 0);
  for (int r = 0; r < 43; ++r) EXPECT_EQ(text(r, 0, 80), std::string(80, ' ')) << "row " << r;
  EXPECT_EQ(read_file("scales.prt"), "\r\n\r\n Triad scale of C \r\n" + kSeparatorBytes + "C\tE\tG\t");
  EXPECT_EQ(tone_frequencies(), (std::vector<int>{523, 659, 783}));
}

// Keys arrive at set times on the same clock that times the notes. The first note lasts from 180
// to 360 ms, so Esc at 250 and F at 350 both wait until the notes end. Terminals commonly send Alt
// with a letter as Esc and that letter, so the pair must not be merged into one key.
TEST_F(Session, EscAndALetterTypedDuringTheNotesAreTwoKeys) {
  using std::chrono::milliseconds;
  write_file("scales.dat", "scale(\"Fifth\",[1,5])\n");
  platform::TimedKeyboard keyboard(dev.clock);
  keyboard.arrive(milliseconds(0), "\r\r\r");  // Scales, key C, Fifth: the notes play from 180 ms to 540 ms
  keyboard.arrive(milliseconds(250), "\x1b");   // leaves the item menu
  keyboard.arrive(milliseconds(350), "F");      // chooses key F in the key menu
  // F has already chosen its key without Enter, so this Enter picks Fifth in the item menu and the
  // three Esc keys leave the program.
  keyboard.arrive(milliseconds(2000), "\r\x1b\x1b\x1b");
  platform::Platform p(platform::Devices{dev.display, keyboard, dev.speaker, dev.clock});
  Application app(p);
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(read_file("scales.prt"), "\r\n\r\n Fifth scale of C \r\n" + kSeparatorBytes + "C\tG\t" +
                                         "\r\n\r\n Fifth scale of F \r\n" + kSeparatorBytes + "F\tC\t");
  EXPECT_EQ(dev.speaker.tones().size(), 4u);
}

TEST_F(Session, QuietShowsTheSignsAtOnceAndSoundsNothing) {
  write_file("scales.dat", "scale(\"Triad\",[1,3,5])\n");
  keys({kEnter, kEnter, kEnter});
  check([&] { EXPECT_EQ(results_line(*this, 2, 24), "♫       ♫       ♫       "); });
  keys({kEsc, kEsc, kEsc});
  run({"-q"});
  EXPECT_TRUE(dev.speaker.tones().empty());
  EXPECT_EQ(dev.clock.now(), 18) << "only the pause before the notes takes time";
}

// The item stays chosen while the key menu returns after each display, so one item can be heard in
// key after key. The column tells the menus apart: items at 24, keys at 54.
TEST_F(Session, ByKeyOptionsAskForTheItemFirstAndStepThroughKeys) {
  write_file("scales.dat", "scale(\"Fifth\",[1,5])\n");
  down(4);
  keys({kEnter, kEnter});  // Scales by Key, Fifth
  check([&] {
    EXPECT_EQ(platform->windows().parameters().title, " Choose Key ");
    EXPECT_EQ(platform->windows().parameters().col, 54);
  });
  keys({kEnter});  // C
  down(1);
  keys({kEnter});  // C#/Db
  check([&] {
    EXPECT_EQ(platform->windows().parameters().title, " Choose Key ") << "the key menu comes back";
    EXPECT_EQ(results_line(*this, 0, 16), "C#/Db   G#/Ab   ");
  });
  keys({kEsc});
  check([&] {
    EXPECT_EQ(platform->windows().parameters().title, " Choose Scale ");
    EXPECT_EQ(platform->windows().parameters().col, 24);
  });
  // The key menu is already closed, so two Esc keys are enough: one for the item menu and one for
  // the main menu.
  keys({kEsc, kEsc});
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(tone_frequencies(), (std::vector<int>{523, 783, 555, 832}));
}

TEST_F(Session, EmptyItemListInAPlainOptionReturnsToTheKeyMenu) {
  // A tag alone makes no item, so the catalogue loads without error but gives an empty menu.
  write_file("scales.dat", "str(\"C\",\"tonic\")\n");
  keys({kEnter, kEnter});  // Scales, C: no items, the key menu is resumed at once
  check([&] { EXPECT_EQ(platform->windows().parameters().title, " Choose Key "); });
  keys({kEsc});
  check([&] { EXPECT_EQ(platform->windows().parameters().title, " Choose Option "); });
  keys({kEsc});
  EXPECT_EQ(run(), 0);
  EXPECT_EQ(read_file("scales.prt"), "");
}

// Here the item is asked for before the key, so with no items there is no earlier menu within the
// option to go back to, and the main menu returns after a single Enter. The print file has been
// created by then.
TEST_F(Session, EmptyItemListInAByKeyOptionEndsTheOptionAtOnce) {
  write_file("scales.dat", "");
  down(4);
  keys({kEnter});
  check([&] {
    EXPECT_EQ(platform->windows().parameters().title, " Choose Option ");
    EXPECT_TRUE(file_exists("scales.prt"));
  });
  keys({kEsc});
  EXPECT_EQ(run(), 0);
}

TEST_F(Session, EnteringAnOptionAgainReloadsAndEmptiesThePrintFile) {
  write_file("scales.dat", "scale(\"One\",[1])\n");
  keys({kEnter, kEnter, kEnter, kEsc, kEsc});
  check([&] {
    EXPECT_EQ(screen().at(2, 2).attr, 121) << "the main menu is back with Scales highlighted";
    EXPECT_NE(text(16, 1, 78).find("One scale of C"), std::string::npos) << "the last display stays";
    // Rewriting the catalogue inside the check places the change between two visits to the option,
    // while the main menu waits. Data kept from the first visit would show C instead of G.
    write_file("scales.dat", "scale(\"Two\",[5])\n");
  });
  keys({kEnter, kEnter, kEnter});
  check([&] {
    EXPECT_EQ(results_line(*this, 0, 8), "G       ");
    EXPECT_EQ(read_file("scales.prt"), "\r\n\r\n Two scale of C \r\n" + kSeparatorBytes + "G\t");
  });
  keys({kEsc, kEsc, kEsc});
  EXPECT_EQ(run(), 0);
}

TEST_F(Session, MenusAreResumedWithTheirHighlightWhereTheUserLeftIt) {
  write_file("scales.dat", "scale(\"Triad\",[1,3,5])\n");
  keys({kEnter});
  down(2);
  keys({kEnter, kEnter, kEsc});  // key D, Triad, and back to the key menu
  check([&] {
    EXPECT_EQ(platform->windows().parameters().title, " Choose Key ");
    // Entries start at row 2, so D, the third key, is on row 4; likewise Scales by Key, the fifth
    // option, is on row 6 in the check below.
    EXPECT_EQ(screen().at(4, 25).attr, 121) << "D is still highlighted";
    EXPECT_EQ(screen().at(2, 25).attr, 31);
    EXPECT_EQ(text(24, 0, 10), " 1  3  5  ") << "the formula line stays on the bottom row";
  });
  keys({kEsc});
  down(4);
  keys({kEnter, kEsc});  // Scales by Key, and straight back
  check([&] {
    EXPECT_EQ(screen().at(6, 2).attr, 121) << "Scales by Key is still highlighted";
    EXPECT_EQ(screen().at(2, 2).attr, 31);
  });
  keys({kEsc});
  EXPECT_EQ(run(), 0);
}

// Both catalogues have an item "Major" with a different tag, so a tag left over from the first
// would show as "ionian". The chord tags are listed in the opposite order to their items, which
// makes a match by position fail too.
TEST_F(Session, TheTagsOfTheNextCatalogueShowAfterAnOptionIsLeft) {
  write_file("scales.dat", "scale(\"Major\",[1])\nstr(\"Major\",\"ionian\")\n");
  write_file("chords.dat", "scale(\"Major\",[1])\nscale(\"Minor\",[1])\nstr(\"Minor\",\"minor\")\n"
                           "str(\"Major\",\"major\")\n");
  keys({kEnter, kEnter});  // Scales, C: the item menu opens on Major
  check([&] { EXPECT_EQ(text(24, 70, 10), "│ ionian  "); });
  keys({kEsc, kEsc});
  down(1);
  keys({kEnter, kEnter});  // Chords, C
  check([&] { EXPECT_EQ(text(24, 70, 10), "│ major   "); });
  down(1);
  check([&] { EXPECT_EQ(text(24, 70, 10), "│ minor   "); });
  keys({kEsc, kEsc, kEsc});
  EXPECT_EQ(run(), 0);
}

TEST_F(Session, TagsShowInTheStatusLine) {
  write_file("scales.dat", "scale(\"A\",[1])\nscale(\"B\",[1])\nstr(\"B\",\"longertag\")\n");
  keys({kEnter, kEnter});
  down(1);
  // The field has ten cells: the bar, a space and eight for the tag, so the ninth letter of
  // "longertag" is cut off.
  check([&] { EXPECT_EQ(text(24, 70, 10), "│ longerta"); });
  keys({kEsc, kEsc, kEsc});
  run();
}

// Runs the session and checks that it ends with run-time error `number` whose message holds
// every one of `words`.
void expect_run_time_error(Session& session, int number, const std::vector<std::string>& words) {
  try {
    session.run();
    // Reached only when the session ends normally. An exception of another type is not caught here
    // and fails the test by itself.
    ADD_FAILURE() << "expected run-time error " << number;
  } catch (const platform::RunTimeError& e) {
    EXPECT_EQ(e.number(), number) << e.what();
    for (const std::string& word : words) EXPECT_NE(std::string(e.what()).find(word), std::string::npos) << e.what();
  }
}

TEST_F(Session, MissingCatalogueIsAnErrorThatNamesItAndLeavesThePrintFile) {
  write_file("scales.prt", "kept");
  keys({kEnter});
  expect_run_time_error(*this, platform::error::kFileNotFound, {"scales.dat"});
  // The old content survives only if the catalogue is loaded before the print file is created, as
  // creating it empties it.
  EXPECT_EQ(read_file("scales.prt"), "kept");
}

TEST_F(Session, PrintFileThatCannotBeCreatedIsAnErrorThatNamesIt) {
  write_file("riffs.dat", "scale(\"R\",[1])\n");
  // A folder of that name keeps the file from being created. The catalogue has to exist, or the
  // session would stop earlier with the error for a missing file.
  std::filesystem::create_directory("riffs.prt");
  down(2);
  keys({kEnter});
  expect_run_time_error(*this, platform::error::kCannotCreate, {"riffs.prt"});
}

TEST_F(Session, MalformedCatalogueNamesFileLineAndColumn) {
  // Columns count from 1: scale("Bad" takes the first eleven, so the space standing where the
  // comma is expected is column 12.
  write_file("songs.dat", "scale(\"Good\",[1])\nscale(\"Bad\" ,[1])\n");
  down(3);
  keys({kEnter});
  expect_run_time_error(*this, platform::error::kFactSyntax, {"songs.dat", "line 2", "column 12"});
}

}  // namespace
}  // namespace modara::testing
