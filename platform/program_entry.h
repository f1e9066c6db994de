#pragma once
// The way into and out of a program on the real terminal and sound card, shared by every
// program built on the platform. It is the one place run-time errors are caught: whichever
// way the program ends, every file is closed and the terminal given back before a report is
// printed or the exit code returned.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/devices.h"

namespace platform {

class Platform;
class VoiceSynth;

inline constexpr int kRunTimeErrorExit = 2;
inline constexpr int kInternalErrorExit = 3;

// The rest of a program's run, on the speaker and clock it is handed.
using SoundRun = std::function<int(Speaker& speaker, Clock& clock)>;
// Stands between the sound devices and the program: calls `rest` with the speaker and the
// clock the program is to use, those given or something in front of them (a recorder), and
// returns what `rest` returns. Whatever it puts there lives until `rest` is done.
using SoundFront = std::function<int(Speaker& speaker, Clock& clock, const SoundRun& rest)>;

// The voice the notes are to sound in, or nothing for the square wave. Called once the
// terminal is set up and before the sound devices are made, so a voice's SoundFont is loaded
// before the first note.
using VoicePick = std::function<std::unique_ptr<VoiceSynth>()>;

// Runs `program` on a platform over the terminal and the sound devices (behind `front`, when
// given; in the voice `voice` picks, when given), with `args` (the arguments after the program's name), and returns the exit code:
// the program's own, the one asked for through Platform::exit, kRunTimeErrorExit after a
// run-time error, or kInternalErrorExit after any other exception. Reports go to standard
// error, headed by `name`.
int run_on_terminal(std::string_view name, const std::vector<std::string>& args,
                    const std::function<int(Platform&)>& program, const SoundFront& front = {},
                    const VoicePick& voice = {});

// Runs `run`, which needs no terminal, with the same catching and reports.
int run_reporting_errors(std::string_view name, const std::function<int()>& run);

}  // namespace platform
