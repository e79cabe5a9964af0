#pragma once
// The console and the sound output: the sound library's own error reports are kept off the
// console (MOBI_DEBUG shows them), and a missing audio device is told once, in German.

namespace mobi::platform {

// Before the audio output is first opened.
void quietSoundSystem();
// When the audio output cannot be opened; says so once per program run.
void reportNoSoundOutput();

}  // namespace mobi::platform
