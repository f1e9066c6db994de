#include "platform/program_entry.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "platform/io/escaped.h"
#include "platform/platform.h"
#include "platform/run_time_error.h"
#include "platform/sound/sound_devices.h"
#include "platform/terminal/terminal.h"

namespace platform {

namespace {

// The devices and the platform live only in here, so that when an exception leaves, their
// destructors have closed the files and given the terminal back before it is reported.
int run_program(const std::vector<std::string>& args, const std::function<int(Platform&)>& program,
                const SoundFront& front, const VoicePick& voice) {
  Terminal terminal;
  // Notes and pauses wait on the terminal, which takes in the keys typed meanwhile. Declared
  // after the terminal, the sound is destroyed first and can still wait while its last note
  // ends.
  SoundDevices sound = make_sound_devices([&terminal](std::chrono::nanoseconds d) { terminal.wait_for(d); },
                                          voice ? voice() : nullptr);
  const SoundRun rest = [&](Speaker& speaker, Clock& clock) {
    Platform platform(Devices{terminal, terminal, speaker, clock}, args);
    const int code = program(platform);
    platform.close_files();
    return code;
  };
  const int code = front ? front(*sound.speaker, *sound.clock, rest) : rest(*sound.speaker, *sound.clock);
  terminal.restore();
  return code;
}

}  // namespace

int run_on_terminal(std::string_view name, const std::vector<std::string>& args,
                    const std::function<int(Platform&)>& program, const SoundFront& front,
                    const VoicePick& voice) {
  return run_reporting_errors(name, [&] { return run_program(args, program, front, voice); });
}

int run_reporting_errors(std::string_view name, const std::function<int()>& run) {
  const std::string program_name(name);
  try {
    return run();
  } catch (const ExitRequest& request) {
    return request.code;
  } catch (const RunTimeError& e) {
    std::fprintf(stderr, "%s: run-time error %d: %s\n", program_name.c_str(), e.number(),
                 controls_escaped(e.what()).c_str());
    return kRunTimeErrorExit;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: internal error: %s\n", program_name.c_str(), controls_escaped(e.what()).c_str());
    return kInternalErrorExit;
  }
}

}  // namespace platform
