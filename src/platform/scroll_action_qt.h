#pragma once
// Platform-private: a Qt scroll bar's action as the old scroll bars reported it.

#include <QAbstractSlider>
#include <optional>

#include "platform/events.h"

namespace mobi::platform {

// Line and page steps; nothing for the thumb and for moves the program makes itself.
inline std::optional<ScrollAction> scrollActionOf(int sliderAction) {
  switch (sliderAction) {
    case QAbstractSlider::SliderSingleStepAdd: return ScrollAction::LineDown;
    case QAbstractSlider::SliderSingleStepSub: return ScrollAction::LineUp;
    case QAbstractSlider::SliderPageStepAdd: return ScrollAction::PageDown;
    case QAbstractSlider::SliderPageStepSub: return ScrollAction::PageUp;
    default: return std::nullopt;
  }
}

}  // namespace mobi::platform
