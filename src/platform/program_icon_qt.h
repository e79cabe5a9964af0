#pragma once
// The program's own icon: the windows' icon and the picture of message-box icon code 5.

#include <QIcon>

namespace mobi::platform {

QIcon programIcon();

}  // namespace mobi::platform
