/*
 * Renders one drawing into a file whose type comes from the path's extension. A PNG is drawn on an
 * in-memory image device and then written out; PDF, SVG and PostScript go to a document device
 * made for the path. Either way the caller's draw callback gets the device's context, and the
 * result of the final write or finish is returned.
 */
#include <quorl/platform/cairo/cairo_device.h>

#include <algorithm>
#include <cctype>

namespace quorl {

std::optional<OutputFormat> FormatFromPath(std::string_view path) {
  // Only the text after the last dot counts, lowercased, so "plot.tar.PNG" gives Png; a path with
  // no dot gives no format.
  const std::size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  std::string extension(path.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == "png") return OutputFormat::Png;
  if (extension == "pdf") return OutputFormat::Pdf;
  if (extension == "svg") return OutputFormat::Svg;
  if (extension == "ps") return OutputFormat::PostScript;
  return std::nullopt;
}

bool RenderToFile(const std::string& path, int width, int height, int dpi, const std::function<void(HDC)>& draw) {
  const std::optional<OutputFormat> format = FormatFromPath(path);
  // An unknown or missing extension fails before any device is made or draw is called.
  if (!format) return false;
  if (*format == OutputFormat::Png) {
    ImageDevice image(width, height, DeviceCaps{width, height, dpi, dpi});
    draw(image.Dc());
    return image.WritePng(path);
  }
  const DocumentFormat document = *format == OutputFormat::Pdf   ? DocumentFormat::Pdf
                                  : *format == OutputFormat::Svg ? DocumentFormat::Svg
                                                                 : DocumentFormat::PostScript;
  const std::unique_ptr<DocumentDevice> device = DocumentDevice::Create(document, path, width, height, dpi);
  // If the document device cannot be created, draw is never called.
  if (!device) return false;
  draw(device->Dc());
  return device->Finish();
}

}  // namespace quorl
