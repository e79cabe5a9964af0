/*
 * Creates and removes a window's row of three picture buttons and a scroll bar, tracing each
 * control made or removed. No state is kept here: removal finds the controls again by their fixed
 * ids.
 */
#include "player/media_controls.h"

#include "common/numbers.h"
#include "platform/controls.h"
#include "platform/trace.h"
#include "player/media_controls_pictures.h"

namespace mobi::player {

namespace {

void traceCreate(platform::Trace& trace, int id, const char* kind, const platform::ControlSpec& s) {
  // Leaving first spares building the text when nothing is traced.
  if (!trace.active()) return;
  trace.line("control " + formatInt(id) + " create kind=" + kind + " x=" + formatInt(s.x) +
             " y=" + formatInt(s.y) + " w=" + formatInt(s.width) + " h=" + formatInt(s.height) +
             " text=" + platform::Trace::quote(s.text));
}

}  // namespace

void createMediaControls(platform::Trace& trace, int window, int x, int y, int sliderWidth) {
  // This call also registers the pictures if the current run lacks them, so it comes before any
  // button is created.
  const auto& pictures = buttonPictures();
  const int pairs[] = {kRunPair, kPausePair, kStopPair};
  for (int i = 0; i < 3; ++i) {
    const PicturePair& pair = pictures[static_cast<size_t>(pairs[i])];
    platform::ControlSpec spec;
    spec.kind = platform::ControlKind::PictureButton;
    // The ids are consecutive, so the order of pairs must follow them: i = 1 gives 9992 with the
    // pause pictures.
    spec.id = kPlayButton + i;
    spec.x = x + i * kMediaButtonWidth;
    spec.y = y;
    spec.width = kMediaButtonWidth;
    spec.height = kMediaControlHeight;
    // The window text names the two pictures, as for every picture button.
    spec.text = formatInt(pair.normal) + "," + formatInt(pair.selected);
    spec.pictureUp = pair.normal;
    spec.pictureDown = pair.selected;
    // A control that could not be created is not traced, and the rest are still tried.
    if (platform::createControl(window, spec)) traceCreate(trace, spec.id, "3", spec);
  }
  platform::ControlSpec slider;
  slider.kind = platform::ControlKind::ScrollBar;
  slider.id = kPositionSlider;
  slider.x = x + 3 * kMediaButtonWidth;
  slider.y = y;
  slider.width = sliderWidth;
  slider.height = kMediaControlHeight;
  if (platform::createControl(window, slider)) traceCreate(trace, slider.id, "slider", slider);
}

void destroyMediaControls(platform::Trace& trace, int window) {
  // Relies on the four ids being consecutive, with the slider's the last.
  for (int id = kPlayButton; id <= kPositionSlider; ++id) {
    // Skipping absent ids lets an incomplete set, or none, be removed.
    if (!platform::controlExists(window, id)) continue;
    platform::destroyControl(window, id);
    trace.line("control " + formatInt(id) + " destroy");
  }
}

}  // namespace mobi::player
