/*
 * Builds the all-scenes gallery. WriteGallery creates the directory and renders each scene in
 * kSceneIds into scene-ID.png, each with a fresh state. It then writes index.html from
 * GalleryIndexHtml. The index walks the same ids in the same order and names the files with the
 * same GalleryFileName, so every link matches a picture. A picture that fails is reported and the
 * rest still run; a failed directory or index stops the run with false.
 */
#include "cli/gallery.h"

#include "cli/command_line.h"
#include "scenes/menu.h"
#include "scenes/scenes.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>

namespace quorl::demo {
namespace {

// Pictures are shown at most this wide on the page; a click opens the full size.
constexpr int kThumbWidth = 400;

// Covers the characters that matter in text and in double-quoted attributes, which is the only
// quoting the page uses.
std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

}  // namespace

std::string GalleryFileName(int id) { return "scene-" + std::to_string(id) + ".png"; }

std::string GalleryIndexHtml(int width, int height, bool gradient) {
  // Keeps the aspect ratio: 1600x1200 becomes 400x300, and 300x200 stays 300x200 since it is
  // already narrower than 400.
  const int thumbWidth = std::min(width, kThumbWidth);
  // long long keeps height * thumbWidth from overflowing. The max keeps very wide pictures
  // visible: 16384x1 gives 400 / 16384 = 0, raised to 1.
  const int thumbHeight = std::max(1, static_cast<int>(static_cast<long long>(height) * thumbWidth / width));
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>QUORL NT DEMO: every scene</title>\n"
      "<style>\n"
      "body { font-family: sans-serif; background: #e8e8e8; margin: 1em; }\n"
      "figure { display: inline-block; vertical-align: top; margin: 0.5em; padding: 0.5em;"
      " background: #fff; box-shadow: 0 1px 3px #888; }\n"
      "img { display: block; }\n"
      "figcaption { margin-top: 0.4em; max-width: " +
      std::to_string(thumbWidth) +
      "px; }\n"
      ".id { color: #666; }\n"
      "</style>\n</head>\n<body>\n<h1>QUORL NT DEMO</h1>\n<p>Every scene of the demo's menu, drawn at " +
      std::to_string(width) + " x " + std::to_string(height) + " pixels with the graded backgrounds " +
      (gradient ? "on" : "off") + ". Click a picture to see it at full size.</p>\n";
  for (const int id : kSceneIds) {
    const std::string file = GalleryFileName(id);
    // The caption goes into both the alt attribute and the figcaption, so it is escaped once here.
    const std::string caption = EscapeHtml(MenuPath(id));
    html += "<figure><a href=\"" + file + "\"><img src=\"" + file + "\" width=\"" + std::to_string(thumbWidth) +
            "\" height=\"" + std::to_string(thumbHeight) + "\" alt=\"" + caption + "\"></a>\n<figcaption>" +
            caption + " <span class=\"id\">(" + std::to_string(id) + ")</span></figcaption></figure>\n";
  }
  html += "</body>\n</html>\n";
  return html;
}

bool WriteGallery(const CliOptions& options, std::ostream& out, std::ostream& err) {
  const std::filesystem::path directory(options.directory);
  std::error_code error;
  // The error_code overload reports a failure instead of throwing, and an existing directory is
  // not an error.
  std::filesystem::create_directories(directory, error);
  if (error) {
    err << "Error: cannot create the directory " << options.directory << ": " << error.message() << '\n';
    return false;
  }
  bool written = true;
  for (const int id : kSceneIds) {
    const std::string path = (directory / GalleryFileName(id)).string();
    if (!RenderSceneToFile(id, path, options.width, options.height, options.gradient)) {
      err << "Error: cannot write " << path << '\n';
      written = false;
    }
  }
  const std::string index = (directory / "index.html").string();
  // Binary mode writes the newlines as plain \n on every platform.
  std::ofstream file(index, std::ios::binary);
  file << GalleryIndexHtml(options.width, options.height, options.gradient);
  // Closing before the check catches errors that happen while the buffered text is flushed.
  file.close();
  if (!file) {
    err << "Error: cannot write " << index << '\n';
    // A failed index returns false and skips the summary line, even when every picture was
    // written.
    return false;
  }
  out << "wrote " << kSceneIds.size() << " scenes and " << index << '\n';
  // Pictures that failed still leave an index behind, but the result is false.
  return written;
}

}  // namespace quorl::demo
