#pragma once
// How assistive technology names a control drawn without a window of its own: by its caption,
// or, for a picture that has none, by the caption a user reads right under it.
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/geometry.h"

namespace vantrell {

// The index in `captions` (bounds in the control's parent) of the caption standing right under
// `control`: its middle within the control's width, its top from a little above the control's
// bottom (a picture sits lower while the pointer is over it) to half the control's height below
// it; the nearest of those. nullopt when none stands there.
std::optional<std::size_t> CaptionUnder(const Bounds& control, std::span<const Bounds> captions);

// The caption as it is read out: the "&" that marks a mnemonic taken out, "&&" read as one "&".
std::string ReadableCaption(std::string_view caption);

}  // namespace vantrell
