// The drawing, text and picture commands. Every command draws into the current target: window
// 30 (or the editor's window in the edit view), or the sub-window in sub-window mode.

#include <algorithm>
#include <cmath>

#include "common/cp1252.h"
#include "common/dospath.h"
#include "common/file_locator.h"
#include "common/text_codec.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/events.h"
#include "platform/metafile.h"
#include "platform/window.h"
#include "player/arguments.h"
#include "player/commands.h"
#include "player/interpreter.h"
#include "player/picture_viewer.h"
#include "player/presentation_window.h"
#include "player/text_wrap.h"

namespace mobi::player {

using platform::Canvas;
using platform::Fill;

namespace {

Canvas& target(Interpreter& in) { return in.windows().target(); }

// The shapes and the pen reach the windows' state only: the target, its content size.
// Every shape starts in copy mode with the opaque text background.
Canvas& shapeTarget(WindowState& w) {
  Canvas& c = w.target();
  c.setDrawMode(platform::DrawMode::Copy);
  c.setTextBackground(platform::TextBackground::Opaque);
  return c;
}

// The sum is formed in int and then cut to 16 bits, so 32767 + 1 becomes -32768 instead of leaving
// the range the script's coordinates have.
int16_t add16(int a, int b) { return static_cast<int16_t>(a + b); }

std::string locate(const std::string& file) { return DriveTable::inUse().locator().locate(file); }

// The picture of a file, with its colours entered into the logical palette.
platform::DecodedPicture load(Interpreter& in, const std::string& path) {
  // A picture that cannot be read comes back as a value that tests false. handleGrafikSet reports
  // that, while handleGrafikHint and handleGrafikLoad pass over it silently.
  return platform::loadPicture(path, &in.windows().palette);
}

// The pixels under a rectangle of the target, for GRAFIKMOVE( and the metafile control.
platform::PixelImage pixelsUnder(Canvas& c, const platform::Rect& logical) {
  return c.saveRect(logical);
}

void drawMetafile(Interpreter& in, const std::string& path, int x, int y, int width, int height) {
  platform::Metafile metafile = platform::Metafile::load(path);
  // The size is the difference of two corners, so corners given in reverse order end here too.
  if (!metafile.isValid() || width <= 0 || height <= 0) return;
  const InterpreterState& st = in.state();
  const SubWindowState& sub = in.windows().subWindow;
  Canvas& c = target(in);
  // The control shows the sheet behind it where the metafile draws nothing. Where the control
  // reaches beyond the window, the pixels saved are only those inside; they keep their place.
  platform::PixelImage view = pixelsUnder(c, {x, y, x + width, y + height});
  if (view.isNull() || view.width() != width || view.height() != height) {
    platform::PixelImage blank(width, height);
    if (!view.isNull()) {
      const platform::Point o = c.origin();
      Canvas copy(blank);
      // Example: with x = 10 and an origin of -30 the control starts 20 pixels left of the window,
      // so the saved pixels go in at column 20. An edge inside the window gives 0.
      copy.drawPicture(view, std::max(0, -(x + o.x)), std::max(0, -(y + o.y)));
    }
    view = blank;
  }
  Canvas onControl(view);
  metafile.play(onControl);
  // The control is placed in window coordinates, so the scroll position is worked in by hand. It
  // is subtracted across and added down: x = 50 with offsetX 20 gives 30, y = 50 with offsetY 20
  // gives 70.
  const int px = sub.isTarget ? x - sub.scrollX : x - st.offsetX;
  const int py = sub.isTarget ? y + sub.scrollY : y + st.offsetY;
  platform::showPictureControl(in.windows().targetWindow(),
                               platform::Rect::fromSize(px, py, width, height), view,
                               st.repainting);
}

}  // namespace

// The colours stay on the canvas for the commands that follow. shapeTarget() resets only the draw
// mode and the text background.
void handleColor(Interpreter& in, const Arguments& args) {
  Canvas& c = in.windows().target();
  c.setForeground(static_cast<uint32_t>(args.nL(0)));
  c.setBackground(static_cast<uint32_t>(args.nL(1)));
}

void handleDefLine(Interpreter& in, const Arguments& args) {
  Canvas& c = in.windows().target();
  c.setPenStyle(args.n(0));
  c.setPenWidth(args.n(1));
}

void handleLine(Interpreter& in, const Arguments& args) {
  const int16_t x1 = args.n(0), y1 = args.n(1), x2 = args.n(2), y2 = args.n(3);
  WindowState& w = in.windows();
  shapeTarget(w).line(x1, y1, x2, y2);
  w.extendContent(x1, y1, x2, y2);
}

void handleBox(Interpreter& in, const Arguments& args) {
  const int16_t x1 = args.n(0), y1 = args.n(1), x2 = args.n(2), y2 = args.n(3);
  WindowState& w = in.windows();
  // The far corner is passed one pixel further on: a box from 10 to 20 is handed over as 10 to 21,
  // while the content is extended only to 20.
  shapeTarget(w).rectangle(x1, y1, add16(x2, 1), add16(y2, 1), Fill::None);
  w.extendContent(x1, y1, x2, y2);
}

void handlePBox(Interpreter& in, const Arguments& args) {
  const int16_t x1 = args.n(0), y1 = args.n(1), x2 = args.n(2), y2 = args.n(3);
  WindowState& w = in.windows();
  shapeTarget(w).rectangle(x1, y1, add16(x2, 1), add16(y2, 1), Fill::Solid);
  w.extendContent(x1, y1, x2, y2);
}

namespace {

void ellipseCommand(WindowState& w, const Arguments& args, Fill fill) {
  // The figure is given by centre and radii. With x = 100 and rx = 30 it spans 70 to 130, is
  // passed on as 70 to 131, and the outline's arc starts at column 99.
  const int16_t x = args.n(0), y = args.n(1), rx = args.n(2), ry = args.n(3);
  const int16_t left = add16(x, -rx), top = add16(y, -ry);
  const int16_t right = add16(x, rx), bottom = add16(y, ry);
  Canvas& c = shapeTarget(w);
  // The outline is a full arc from the point left of the centre, where a broken pen's pattern
  // starts; the filled ellipse is the figure itself.
  if (fill == Fill::None) {
    c.arc(left, top, add16(right, 1), add16(bottom, 1), add16(x, -1), y);
  } else {
    c.ellipse(left, top, add16(right, 1), add16(bottom, 1), fill);
  }
  w.extendContent(left, top, right, bottom);
}

}  // namespace

void handleCircle(Interpreter& in, const Arguments& args) {
  ellipseCommand(in.windows(), args, Fill::None);
}

void handlePCircle(Interpreter& in, const Arguments& args) {
  ellipseCommand(in.windows(), args, Fill::Solid);
}

void handleSchrift(Interpreter& in, const Arguments& args) {
  WindowState& w = in.windows();
  Canvas& c = target(in);
  // The old font is taken off the canvas before its object is replaced. If a later step throws,
  // the system font stays selected and hasSchriftFont stays false.
  c.setFont(platform::Font::system());
  w.schriftFont = platform::Font();
  w.hasSchriftFont = false;
  // The description is the one a print form writes too; its pitch stays as a form left it.
  platform::FontDescription& d = in.printSession().fontDescription.font;
  // These fields belong to the print session, so what is written here remains there after the
  // command. The face name is cut to 31 bytes.
  d.face = args.s(0).substr(0, 31);
  d.height = args.n(1);
  d.width = args.n(2);
  d.weight = args.n(3);
  // Only the low byte counts: 256 means off, 257 means on.
  d.italic = (args.n(4) & 0xFF) != 0;
  d.underline = (args.n(5) & 0xFF) != 0;
  w.schriftFont = createDescribedFont(in.printSession().fontDescription);
  w.hasSchriftFont = true;
  c.setFont(w.schriftFont);
}

void handleText(Interpreter& in, const Arguments& args) {
  std::string text = decodeText(args.s(0));
  const int16_t x1 = args.n(1), y1 = args.n(2), x2 = args.n(3), y2 = args.n(4);
  const int alignment = args.n(5);
  Canvas& c = target(in);
  // The content grows to the whole box, whether or not any text is drawn in it.
  in.windows().extendContent(x1, y1, x2, y2);
  const int boxWidth = x2 - x1;
  if (boxWidth != 0) {
    c.setTextBackground(platform::TextBackground::Transparent);
    const platform::Point o = c.origin();
    // The clip is set without the canvas origin applied, so the origin is added here; textOut
    // takes the box's own coordinates. With x1 = 10 and an origin of -40 the clip starts at -30.
    c.setClip(platform::Rect{x1, y1, x2, y2}.translated(o.x, o.y));
    // Widths are measured on the target canvas, so the line breaks follow the font selected there,
    // such as the one from handleSchrift().
    auto width = [&c](std::string_view s) { return c.textWidth(s); };
    for (const WrappedLine& line :
         wrapText(std::move(text), x1, y1, x2, y2, alignment, c.fontMetrics().lineHeight(), width))
      c.textOut(line.x, line.y, line.text);
  }
  // Without this, later drawing would stay cut to the text box. It runs for a box of zero width as
  // well.
  restoreTargetClip(in);
  c.setDrawMode(platform::DrawMode::Copy);
  c.setTextBackground(platform::TextBackground::Opaque);
}

void handleFarbverlauf(Interpreter& in, const Arguments& args) {
  const int r1 = args.n(0) & 0xFF, g1 = args.n(1) & 0xFF, b1 = args.n(2) & 0xFF;
  const int r2 = args.n(3) & 0xFF, g2 = args.n(4) & 0xFF, b2 = args.n(5) & 0xFF;
  // At least 1, or the loop below would never advance.
  const int32_t thickness = std::max<int32_t>(args.nL(6), 1);
  const VisibleArea v = visibleArea(in);
  Canvas& c = target(in);
  c.setPenStyle(6);
  // Only the pen is capped. A thickness of 100000 draws with a pen of 32767 but still steps by
  // 100000.
  c.setPenWidth(static_cast<int>(std::min<int32_t>(thickness, 32767)));
  auto component = [](int from, int to, double f) {
    // The change is truncated toward zero: from 200 to 100 at f = 0.25 gives 175, at f = 0.333 it
    // gives 167.
    return (from + static_cast<int>(std::trunc((to - from) * f))) & 0xFF;
  };
  // 64 bits wide, because adding a thickness near the 32-bit limit would overflow an int.
  int64_t y = v.top;
  // A step as high as the area ends the loop after the first line.
  for (; y <= v.bottom; y += thickness) {
    // With top 0 and bottom 400, the line at 100 gets f = 0.25. A bottom of 0 would divide by
    // zero, so it takes the start colour.
    const double f = v.bottom != 0 ? double(y - v.top) / v.bottom : 0.0;
    c.setForeground(
        platform::rgb(component(r1, r2, f), component(g1, g2, f), component(b1, b2, f)));
    c.line(v.left, static_cast<int>(y), v.right, static_cast<int>(y));
  }
  c.setForeground(platform::rgb(r2, g2, b2));
  // One more line in the exact end colour, at the first position past the bottom: with top 0,
  // bottom 400 and thickness 30 the loop ends after 390 and this one lies at 420. The cap keeps
  // the 64-bit position within an int.
  c.line(v.left, static_cast<int>(std::min<int64_t>(y, 1 << 24)), v.right,
         static_cast<int>(std::min<int64_t>(y, 1 << 24)));
  // The pen ends at style 0 and width 1, whatever handleDefLine() had set, and the foreground
  // stays at the end colour.
  c.setPenStyle(0);
  c.setPenWidth(1);
}

void handleGrafik(Interpreter& in, const Arguments& args) {
  // Any failure ends the command without a message.
  try {
    const std::string file = args.s(0);
    const int16_t x1 = args.n(1), y1 = args.n(2), x2 = args.n(3), y2 = args.n(4);
    // Done before the visibility test, so a picture scrolled out of view still counts towards the
    // content size.
    in.windows().extendContent(x1, y1, x2, y2);
    const WindowState& w = in.windows();
    const SubWindowState& sub = w.subWindow;
    const VisibleArea v = visibleArea(in);
    const int visibleHeight = sub.isTarget ? sub.height : w.clientHeight;
    const int dy1 = y1 - v.top, dy2 = y2 - v.top;
    // Goes on if the top edge is in view, or if it lies above and the bottom edge reaches in. With
    // v.top = 100, a picture from 50 to 150 gives -50 and 50 and is drawn. One out of view leaves
    // here, so its file is not even looked for.
    if (!((dy1 >= 0 && dy1 < visibleHeight) || (dy1 < 0 && dy2 >= 1))) return;
    const int width = static_cast<int16_t>(x2 - x1), height = static_cast<int16_t>(y2 - y1);
    const std::string path = locate(file);
    if (!dosfs::fileExists(path)) {
      in.reportRuntimeError(RuntimeError::FileNotFound, path);
      return;
    }
    // The length is tested first, since size() - 4 would wrap round for a shorter path.
    if (path.size() >= 4 && upperCase(path.substr(path.size() - 4)) == ".WMF") {
      drawMetafile(in, path, x1, y1, width, height);
      return;
    }
    if (x1 < v.clientWidth || y1 < v.clientHeight) {
      if (platform::drawPictureFile(target(in), path, x1, y1, width, height, in.windows().palette))
        in.context().events().processPending();
    }
  } catch (const CommandFailure&) {
  } catch (const std::exception&) {
  }
}

void handleGrafikSet(Interpreter& in, const Arguments& args) {
  const std::string path = locate(args.s(0));
  const int16_t x = args.n(1), y = args.n(2);
  if (!dosfs::fileExists(path)) {
    in.reportRuntimeError(RuntimeError::FileNotFound, path);
    return;
  }
  platform::DecodedPicture picture = load(in, path);
  if (!picture) {
    in.reportRuntimeError(RuntimeError::PictureNotLoaded, path);
    return;
  }
  // Drawn at its own size; the command gives only the top left corner.
  target(in).drawPicture(picture.image, x, y);
  const int16_t right = add16(x, picture.image.width());
  const int16_t bottom = add16(y, picture.image.height());
  in.context().events().processPending();
  in.windows().extendContent(x, y, right, bottom);
}

void handleGrafikHint(Interpreter& in, const Arguments& args) {
  const int mode = args.n(0);
  platform::DecodedPicture picture = load(in, locate(args.s(1)));
  if (!picture) return;
  const platform::PixelImage& image = picture.image;
  const int w = std::max(image.width(), 2), h = std::max(image.height(), 2);
  const VisibleArea v = visibleArea(in);
  Canvas& c = target(in);
  switch (mode) {
    case 1:
      // In an area 640 wide starting at 0, a picture 200 wide lands at 220. One 800 wide lands at
      // -80, so both sides are cut equally.
      c.drawPicture(image, static_cast<int>(std::trunc(v.left + v.clientWidth * 0.5 - w * 0.5)),
                    static_cast<int>(std::trunc(v.top + v.clientHeight * 0.5 - h * 0.5)));
      break;
    case 2: c.tilePicture(image, v.left, v.top, v.clientWidth, v.clientHeight, w, h); break;
    case 3: c.drawPictureStretched(image, v.left, v.top, v.right, v.bottom); break;
    default: c.drawPicture(image, v.left, v.top); break;
  }
}

void handleGrafikLoad(Interpreter& in, const Arguments& args) {
  if (in.state().repainting) return;
  const std::string file = args.s(0);
  const int slot = args.n(1);
  if (slot < 0 || slot >= kPictureSlots) throw CommandFailure{};
  int& handle = in.tables().picture(slot);
  // The old picture goes before the new one is loaded, and the handle is zeroed at once. A failed
  // load therefore leaves an empty slot, not a handle to a freed picture.
  in.windows().pictures.free(handle);
  handle = 0;
  platform::DecodedPicture picture = load(in, locate(file));
  if (picture) handle = in.windows().pictures.add(picture.image);
}

void handleGrafikPut(Interpreter& in, const Arguments& args) {
  const int handle = args.p(0);
  const int16_t x = args.n(1), y = args.n(2);
  // A handle without a stored picture draws nothing and reports nothing.
  if (const platform::PixelImage* picture = in.windows().pictures.picture(handle))
    target(in).drawPicture(*picture, x, y);
}

void handleGrafikMove(Interpreter& in, const Arguments& args) {
  const int handle = args.p(0);
  const double pause = args.r(1);
  const int16_t x1 = args.n(2), y1 = args.n(3), x2 = args.n(4), y2 = args.n(5);
  if (in.state().repainting || in.flags().editView) return;
  const platform::PixelImage* stored = in.windows().pictures.picture(handle);
  if (!stored) return;
  // Copied: a jump during the pause may free the slot.
  const platform::PixelImage picture = *stored;
  const int w = picture.width(), h = picture.height();
  const double dx = x2 - x1, dy = y2 - y1;
  const double d = std::sqrt(dx * dx + dy * dy);
  // Each step moves about two pixels: a distance of 100 gives about 0.02, so some fifty moves. The
  // 0.001 prevents a division by zero when both points are equal; the step is then 2000 and the
  // picture shows once.
  const double step = 2.0 / (d + 0.001);
  for (double t = 0; t <= 1; t += step) {
    const int x = x1 + static_cast<int>(std::trunc(dx * t));
    const int y = y1 + static_cast<int>(std::trunc(dy * t));
    // The saved pixels are cut to the window; they go back where they came from.
    Canvas& c = target(in);
    const platform::Point o = c.origin();
    // With x = 5 and an origin of -20 the picture starts 15 pixels outside the window, so the
    // saved part begins at column 20 and is put back there.
    const int backX = std::max(x + o.x, 0) - o.x, backY = std::max(y + o.y, 0) - o.y;
    platform::PixelImage saved = c.saveRect({x, y, x + w + 1, y + h + 1});
    c.drawPicture(picture, x, y);
    const bool jumped = in.eventLoop().waitTimed(pause);
    // The window may have been replaced during the wait; the target is asked for again.
    target(in).drawPicture(saved, backX, backY);
    // Tested only after the background is back, so a jump leaves no picture behind. After the last
    // step the picture is gone as well.
    if (jumped) break;
  }
}

void handlePlayGrafik(Interpreter& in, const Arguments& args) {
  (void)args.n(0);
  const std::string file = args.s(1);
  // A repaint runs the commands again and would otherwise open the viewer anew.
  if (in.state().repainting) return;
  showPictureViewer(in, locate(file));
}

}  // namespace mobi::player
