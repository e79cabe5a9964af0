#include "platform/media/sound_system_messages.h"

#include <dlfcn.h>

#include <cstdio>

#include "platform/console_messages.h"

namespace mobi::platform {

namespace {

// The sound library's error reports ("ALSA lib ... cannot find card '0'") go nowhere: on a
// machine without a sound card it writes eight of them at the first sound.
void silent(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void quietSoundSystem() {
  static bool done = false;
  if (done || debugMessages()) return;
  done = true;
  // The library is the one the audio output loads by name; it stays loaded for the handler.
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    set(&silent);
}

void reportNoSoundOutput() {
  static bool told = false;
  if (told) return;
  told = true;
  std::fputs("Kein Audiogerät gefunden: der Ton bleibt aus.\n", stderr);
}

}  // namespace mobi::platform
