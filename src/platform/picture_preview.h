#pragma once
// A small preview of a picture file for the editor's dialogs. It goes through the reader that
// draws pictures in presentations, so every file the player shows also previews, and a file
// the player cannot show previews as nothing.

#include <QImage>
#include <string_view>

namespace mobi::platform {

// The picture scaled down to fit width x height with its proportions kept (a smaller picture
// keeps its own size); a null image when the file is missing or is no picture.
QImage picturePreview(std::string_view path, int width, int height);

}  // namespace mobi::platform
