/*
 * Holds the help texts as constants and hands them out as views, and puts the version line
 * together on request. The program's text stands alone, while the subcommands' texts sit in an
 * array indexed by the numeric value of Command, so the order of the array and of that enum must
 * agree. The texts end in a line break of their own, so a caller can print them as they are. They
 * are plain words with no link to the code that reads the options, and a change to an option has
 * to be made here as well.
 */
#include "modara/cli/cli_usage.h"

#include <array>

#include "modara/product_identity.h"

namespace modara {

namespace {

// One long literal: the compiler joins the neighbouring strings, so each line needs its own \n and
// there are no commas between them. Leaving out a \n runs two lines of help together without any
// error. The synopsis at the top, the list of subcommands and the environment variables repeat
// facts that also appear in the longer texts below, such as the -l and -s options or
// MODARA_SOUNDFONT, so a change to one of these usually belongs in both places.
constexpr std::string_view kProgram =
    "Usage: modara [-q] [-l] [-s]\n"
    "       modara show KIND NAME [KEY] [--data DIR] [--json] [--ascii] [--midi FILE] [-l] [-s]\n"
    "            [--fretboard [INSTRUMENT]] [--frets N] [--tuning NOTES] [--intervals]\n"
    "       modara find NOTE... [--data DIR] [--json] [--all | --limit N]\n"
    "       modara list KIND [--data DIR] [--json]\n"
    "       modara play KIND NAME [KEY] [--data DIR] [--midi FILE] [--voice NAME] [-q] [-l] [-s]\n"
    "       modara voices\n"
    "       modara quiz [--data DIR] [--voice NAME] [--seed N] [-q] [-l] [-s]\n"
    "A keyboard-driven music-theory reference: scales, chords, riffs and songs in every key.\n"
    "\n"
    "Without a subcommand the program runs full screen. It reads scales.dat, chords.dat,\n"
    "riffs.dat and songs.dat from the current folder (or from MODARA_DATA) and writes the\n"
    "matching .prt print files in the current folder.\n"
    "  -q         quiet: no sound\n"
    "  -l         low: every note an octave lower\n"
    "  -s         slow: every note twice as long\n"
    "  --help     show this text and exit (modara COMMAND --help for one subcommand)\n"
    "  --version  show the version and exit\n"
    "\n"
    "Subcommands, on the same catalogues:\n"
    "  show   an item in one key or all twelve: its notes as musicians spell them, the\n"
    "         interval names, the degree numbers and a keyboard picture\n"
    "  find   the chords made of exactly these notes and the scales that hold them all\n"
    "  list   every item of a catalogue with its tag\n"
    "  play   sound an item, printing each note as it sounds\n"
    "  voices the instruments --voice and MODARA_VOICE can name\n"
    "  quiz   a full-screen ear trainer on intervals, chords and scales\n"
    "KIND is scale, chord, riff or song. NAME is an item's name, tag or alias in any case, a\n"
    "chord symbol with its root (Cmaj7), or the start of one name. KEY is C, C#, Db, C#/Db, ...\n"
    "in any case. On the subcommands -q, -l and -s combine; full screen only the first counts.\n"
    "The subcommands read the catalogues from --data DIR, else MODARA_DATA, else the current\n"
    "folder if it holds one, else those installed with the program.\n"
    "\n"
    "Environment: MODARA_DATA=DIR is the folder of the catalogues;\n"
    "MODARA_WAV=FILE records the sound into FILE (a WAV file) instead of playing it;\n"
    "MODARA_MIDI=FILE records every note the full-screen program plays into FILE (a MIDI file);\n"
    "MODARA_VOICE=NAME plays the full-screen program's notes in an instrument's voice, from the\n"
    "SoundFont MODARA_SOUNDFONT=FILE names or an installed one;\n"
    "NO_COLOR (not empty) turns off the subcommands' colours.\n";

// The entries are show, find, list, play and voices, in the order of Command's values from 0 to 4.
// A comma ends each entry. If one were lost, two texts would join, the later ones would move down
// a place and the last would be an empty view, all without a compile error; a sixth entry,
// however, would not compile. Numbers in the text, such as 15 frets or twelve scales, are typed by
// hand, so changing a constant like kDefaultFrets does not change them.
constexpr std::array<std::string_view, 5> kCommands = {
    "Usage: modara show KIND NAME [KEY] [options]\n"
    "Shows a catalogue item in KEY, or in all twelve keys: the heading, the notes as\n"
    "musicians spell them, the interval names, the catalogue's degree numbers and, for\n"
    "scales and chords, a picture of a two-octave keyboard with the notes marked.\n"
    "  KIND          scale, chord, riff or song (read from scales.dat, chords.dat, ...)\n"
    "  NAME          the item's name in any case; else its tag or an alias (aeolian, dim7);\n"
    "                else a chord symbol whose root is the key (Cmaj7, F#m7b5, Bb13); else\n"
    "                the start of just one name\n"
    "  KEY           C, C#, Db, C#/Db, D, ... in any case; C# or Db is spelled from that\n"
    "                name (unless its twin writes the item without triple accidentals or with\n"
    "                fewer double ones, as the output then says), C#/Db (or no key) from\n"
    "                whichever needs fewer sharps and flats\n"
    "  --data DIR    read the catalogue from DIR instead of the usual places\n"
    "  --json        one JSON object per key, one per line\n"
    "  --ascii       draw the keyboard in plain ASCII\n"
    "  --midi FILE   also write the notes as the program plays them into FILE, a MIDI file\n"
    "  -l, -s        for the MIDI file: an octave lower, twice as long (both may be given)\n"
    "  --fretboard [guitar|bass|ukulele|mandolin]\n"
    "                draw the instrument's neck (a guitar when none is named) with every\n"
    "                fret where a note of the item lies marked by its name; the root\n"
    "                stands out\n"
    "  --frets N     draw frets 0 to N (1 to 24; 15 when not given)\n"
    "  --tuning \"D A D G A D\"\n"
    "                the open strings from the lowest, in place of the standard tuning\n"
    "  --intervals   mark the frets with the interval names instead of the note names\n",

    "Usage: modara find NOTE NOTE... [options]\n"
    "Names the chords made of exactly these notes, rooted on any of them (the first note is\n"
    "the bass: E G C gives C Major / E), the most common chords first; then lists the scales\n"
    "in every key that hold all of them, those with the fewest other notes first and among\n"
    "those the most common first, twelve of them unless asked for more.\n"
    "  NOTE          a letter A to G in any case, then up to two # or b (or the signs\n"
    "                \u266F and \u266D), or x for a double sharp: C, f#, Bb, e#, Fx\n"
    "  --data DIR    read chords.dat and scales.dat from DIR instead of the usual places\n"
    "  --all         list every scale that holds the notes\n"
    "  --limit N     list the first N scales\n"
    "  --json        the answer as one JSON object\n",

    "Usage: modara list KIND [options]\n"
    "Lists every item of a catalogue with its tag, one per line, in catalogue order.\n"
    "  KIND          scale, chord, riff or song\n"
    "  --data DIR    read the catalogue from DIR instead of the usual places\n"
    "  --json        one JSON object per item, one per line\n",

    "Usage: modara play KIND NAME [KEY] [options]\n"
    "Sounds a catalogue item in KEY, or in all twelve keys one after the other, as the\n"
    "full-screen program plays it, printing each note as it sounds.\n"
    "  KIND, NAME, KEY  as for modara show\n"
    "  --data DIR    read the catalogue from DIR instead of the usual places\n"
    "  --midi FILE   also write the notes into FILE, a MIDI file\n"
    "  -q            quiet: no sound (the MIDI file is written all the same)\n"
    "  -l            low: every note an octave lower\n"
    "  -s            slow: every note twice as long (with -l: lower and slower)\n"
    "  --voice NAME  in a General MIDI instrument's voice (piano, nylon-guitar, strings,\n"
    "                organ, 0 to 127; modara voices lists them) instead of the square wave\n"
    "MODARA_WAV=FILE records the sound into FILE instead of playing it;\n"
    "MODARA_SOUNDFONT=FILE takes the voices from FILE instead of an installed SoundFont.\n",

    "Usage: modara voices\n"
    "Lists the General MIDI instruments that --voice and MODARA_VOICE can name: the\n"
    "number, the name and the instrument.\n",
};

}  // namespace

// The view refers to a string literal, which lasts as long as the program, so the caller may keep
// it without a copy.
std::string_view program_usage() { return kProgram; }

// The enum's value is used directly as the index and operator[] does not check it, so it must lie
// from 0 to 4. A new subcommand with a help text needs its entry at the matching position and the
// array's size raised. As above, the view stays good for the whole run.
std::string_view command_usage(Command command) { return kCommands[static_cast<std::size_t>(command)]; }

// Returned as a string and not as a view, because the text is built anew on each call and nothing
// else would keep it alive.
std::string version_text() {
  // The name is made a std::string first so that each + after it joins strings. The result is the
  // name, a blank, the version line and a line break.
  return std::string(kModaraIdentity.name) + " " + ref::version_line(kModaraIdentity) + "\n";
}

}  // namespace modara
