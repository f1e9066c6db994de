/*
 * Holds a fixed table of instruments and turns the word a user types into an index in it, which is
 * the program number. instrument_program tries the word as a number first and, if it is not wholly
 * one, looks for it among the short names with same_ignoring_case. No short name is made of digits
 * alone, so the two readings cannot clash.
 */
#include "platform/sound/gm_instruments.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace platform {

namespace {

// Position is meaning: an entry's index is its program number, counted from 0 across each line, so
// piano is 0, organ 19, square-lead 80 and gunshot 127. Moving an entry changes which sound its
// name picks. The names must differ even when case is ignored, since a search stops at the first
// match. An entry too few would still compile, leaving an empty name at the end that an empty word
// would match.
constexpr std::array<Instrument, kInstrumentCount> kInstruments{{
    {"piano", "Acoustic Grand Piano"},     {"bright-piano", "Bright Acoustic Piano"},
    {"electric-grand", "Electric Grand Piano"}, {"honky-tonk", "Honky-tonk Piano"},
    {"electric-piano-1", "Electric Piano 1"}, {"electric-piano-2", "Electric Piano 2"},
    {"harpsichord", "Harpsichord"},        {"clavinet", "Clavinet"},
    {"celesta", "Celesta"},                {"glockenspiel", "Glockenspiel"},
    {"music-box", "Music Box"},            {"vibraphone", "Vibraphone"},
    {"marimba", "Marimba"},                {"xylophone", "Xylophone"},
    {"tubular-bells", "Tubular Bells"},    {"dulcimer", "Dulcimer"},
    {"drawbar-organ", "Drawbar Organ"},    {"percussive-organ", "Percussive Organ"},
    {"rock-organ", "Rock Organ"},          {"organ", "Church Organ"},
    {"reed-organ", "Reed Organ"},          {"accordion", "Accordion"},
    {"harmonica", "Harmonica"},            {"tango-accordion", "Tango Accordion"},
    {"nylon-guitar", "Acoustic Guitar (nylon)"}, {"steel-guitar", "Acoustic Guitar (steel)"},
    {"jazz-guitar", "Electric Guitar (jazz)"}, {"clean-guitar", "Electric Guitar (clean)"},
    {"muted-guitar", "Electric Guitar (muted)"}, {"overdrive-guitar", "Overdriven Guitar"},
    {"distortion-guitar", "Distortion Guitar"}, {"guitar-harmonics", "Guitar Harmonics"},
    {"acoustic-bass", "Acoustic Bass"},    {"finger-bass", "Electric Bass (finger)"},
    {"pick-bass", "Electric Bass (pick)"}, {"fretless-bass", "Fretless Bass"},
    {"slap-bass-1", "Slap Bass 1"},        {"slap-bass-2", "Slap Bass 2"},
    {"synth-bass-1", "Synth Bass 1"},      {"synth-bass-2", "Synth Bass 2"},
    {"violin", "Violin"},                  {"viola", "Viola"},
    {"cello", "Cello"},                    {"contrabass", "Contrabass"},
    {"tremolo-strings", "Tremolo Strings"}, {"pizzicato-strings", "Pizzicato Strings"},
    {"harp", "Orchestral Harp"},           {"timpani", "Timpani"},
    {"strings", "String Ensemble 1"},      {"slow-strings", "String Ensemble 2"},
    {"synth-strings-1", "Synth Strings 1"}, {"synth-strings-2", "Synth Strings 2"},
    {"choir-aahs", "Choir Aahs"},          {"voice-oohs", "Voice Oohs"},
    {"synth-voice", "Synth Voice"},        {"orchestra-hit", "Orchestra Hit"},
    {"trumpet", "Trumpet"},                {"trombone", "Trombone"},
    {"tuba", "Tuba"},                      {"muted-trumpet", "Muted Trumpet"},
    {"french-horn", "French Horn"},        {"brass", "Brass Section"},
    {"synth-brass-1", "Synth Brass 1"},    {"synth-brass-2", "Synth Brass 2"},
    {"soprano-sax", "Soprano Sax"},        {"alto-sax", "Alto Sax"},
    {"tenor-sax", "Tenor Sax"},            {"baritone-sax", "Baritone Sax"},
    {"oboe", "Oboe"},                      {"english-horn", "English Horn"},
    {"bassoon", "Bassoon"},                {"clarinet", "Clarinet"},
    {"piccolo", "Piccolo"},                {"flute", "Flute"},
    {"recorder", "Recorder"},              {"pan-flute", "Pan Flute"},
    {"blown-bottle", "Blown Bottle"},      {"shakuhachi", "Shakuhachi"},
    {"whistle", "Whistle"},                {"ocarina", "Ocarina"},
    {"square-lead", "Lead 1 (square)"},    {"sawtooth-lead", "Lead 2 (sawtooth)"},
    {"calliope-lead", "Lead 3 (calliope)"}, {"chiff-lead", "Lead 4 (chiff)"},
    {"charang-lead", "Lead 5 (charang)"},  {"voice-lead", "Lead 6 (voice)"},
    {"fifths-lead", "Lead 7 (fifths)"},    {"bass-lead", "Lead 8 (bass + lead)"},
    {"new-age-pad", "Pad 1 (new age)"},    {"warm-pad", "Pad 2 (warm)"},
    {"polysynth-pad", "Pad 3 (polysynth)"}, {"choir-pad", "Pad 4 (choir)"},
    {"bowed-pad", "Pad 5 (bowed)"},        {"metallic-pad", "Pad 6 (metallic)"},
    {"halo-pad", "Pad 7 (halo)"},          {"sweep-pad", "Pad 8 (sweep)"},
    {"rain", "FX 1 (rain)"},               {"soundtrack", "FX 2 (soundtrack)"},
    {"crystal", "FX 3 (crystal)"},         {"atmosphere", "FX 4 (atmosphere)"},
    {"brightness", "FX 5 (brightness)"},   {"goblins", "FX 6 (goblins)"},
    {"echoes", "FX 7 (echoes)"},           {"sci-fi", "FX 8 (sci-fi)"},
    {"sitar", "Sitar"},                    {"banjo", "Banjo"},
    {"shamisen", "Shamisen"},              {"koto", "Koto"},
    {"kalimba", "Kalimba"},                {"bagpipe", "Bagpipe"},
    {"fiddle", "Fiddle"},                  {"shanai", "Shanai"},
    {"tinkle-bell", "Tinkle Bell"},        {"agogo", "Agogo"},
    {"steel-drums", "Steel Drums"},        {"woodblock", "Woodblock"},
    {"taiko-drum", "Taiko Drum"},          {"melodic-tom", "Melodic Tom"},
    {"synth-drum", "Synth Drum"},          {"reverse-cymbal", "Reverse Cymbal"},
    {"fret-noise", "Guitar Fret Noise"},   {"breath-noise", "Breath Noise"},
    {"seashore", "Seashore"},              {"bird-tweet", "Bird Tweet"},
    {"telephone-ring", "Telephone Ring"},  {"helicopter", "Helicopter"},
    {"applause", "Applause"},              {"gunshot", "Gunshot"},
}};

// std::ranges::equal also takes the lengths into account, so a mere beginning such as "pian" does
// not match "piano".
bool same_ignoring_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // A plain char may be negative, for which tolower is undefined; the cast brings the byte into
    // the range it accepts.
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

}  // namespace

// The reference is to static storage and the names view string literals, so a caller may keep
// either for the whole run.
const std::array<Instrument, kInstrumentCount>& general_midi_instruments() { return kInstruments; }

std::optional<int> instrument_program(std::string_view word) {
  int number = 0;
  // from_chars reads decimal, skips no spaces and takes no plus sign; it reports where it stopped,
  // which the next test needs.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  // Only a word that is a number to its last character counts: "12" is taken, while "12x" stops at
  // the x and goes on to the names. So does a number too large for an int, which matches no name.
  if (!word.empty() && error == std::errc() && end == word.data() + word.size()) {
    // A minus sign does parse, so "-1" is turned away here, as is "128", without a search through
    // the names.
    if (number >= 0 && number < kInstrumentCount) return number;
    return std::nullopt;
  }
  for (int program = 0; program < kInstrumentCount; ++program) {
    // Only short names are compared, not titles: "Organ" gives 19, "Church Organ" nothing.
    if (same_ignoring_case(word, kInstruments[static_cast<std::size_t>(program)].name)) return program;
  }
  return std::nullopt;
}

}  // namespace platform
