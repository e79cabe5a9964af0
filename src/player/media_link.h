#pragma once
// The player's side of the media command service: every command it sends is traced, and the
// replies are used as the old interface gave them (an empty text when the code is not 0).

#include <string>
#include <string_view>

#include "platform/media_module.h"
#include "platform/platform_context.h"

namespace mobi::player {

platform::MediaResult sendMedia(platform::PlatformContext& context, std::string_view command);
// Plays a wave file and returns when it has finished.
bool playSoundFile(platform::PlatformContext& context, std::string_view path);
// "CLOSE ALL" through the executing variant, which shows its own failure.
void closeAllMedia(platform::PlatformContext& context);

}  // namespace mobi::player
