#pragma once

#include <span>

#include "platform/prerendered_pictures.h"

// The pictures of the program's windows, drawn by prerender_pictures when
// the program is built.
extern const std::span<const platform::PrerenderedPicture> kPrerenderedPictures;
