#pragma once
// The picture on the left of the project assistant: a monitor on a desk with a package of
// diskettes and an arrow, drawn here so that it is kept as source text.

#include <QImage>

namespace mobi::packager {

QImage assistantPicture();

}  // namespace mobi::packager
