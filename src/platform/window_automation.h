#pragma once
// Platform-private: what the window layer adds to automated runs and to the media service.

namespace mobi::platform {

class MediaWindowHost;

// Lets the input actions repaint, scroll, mouse and close reach our windows; done once.
void installWindowDeliveries();

// Video frames drawn into the backing images of our windows, by window number.
MediaWindowHost& windowMediaHost();

}  // namespace mobi::platform
