#pragma once
// The gallery: every scene as DIR/scene-ID.png and DIR/index.html showing them
// all under their menu captions.

#include "cli/arguments.h"

#include <iosfwd>
#include <string>

namespace quorl::demo {

// The file name of a scene's picture in the gallery, e.g. "scene-301.png".
std::string GalleryFileName(int id);

// The index page for pictures of width x height pixels.
std::string GalleryIndexHtml(int width, int height, bool gradient);

// Writes the gallery of `options` (mode All) and names the index on `out`;
// false (after a message on `err`) when a file could not be written.
bool WriteGallery(const CliOptions& options, std::ostream& out, std::ostream& err);

}  // namespace quorl::demo
