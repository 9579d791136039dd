// The headless command line: exit statuses, usage, the files it writes.

#include "cli/command_line.h"
#include "scenes/scenes.h"

#include <quorl/core/surface.h>
#include <quorl/platform/cairo/png_image.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace quorl::testing {
namespace {

namespace fs = std::filesystem;

struct DemoRun {
  int status;
  std::string out;
  std::string err;
};

// The views point into args, which outlives the call. String streams stand in for the real output
// and error streams.
DemoRun RunDemo(const std::vector<std::string>& args) {
  const std::vector<std::string_view> views(args.begin(), args.end());
  std::ostringstream out;
  std::ostringstream err;
  const int status = demo::RunCommandLine(views, out, err);
  return DemoRun{status, out.str(), err.str()};
}

fs::path TempPath(const std::string& name) {
  // All files go under one subdirectory of the test temporary directory, created on first use.
  const fs::path dir = fs::path(::testing::TempDir()) / "quorl_cli_test";
  fs::create_directories(dir);
  return dir / name;
}

std::string FileStart(const fs::path& path, std::size_t bytes) {
  std::ifstream file(path, std::ios::binary);
  std::string start(bytes, '\0');
  file.read(start.data(), static_cast<std::streamsize>(bytes));
  // The string is cut to what was really read, so a short or missing file yields fewer bytes
  // rather than trailing NULs.
  start.resize(static_cast<std::size_t>(file.gcount()));
  return start;
}

TEST(CommandLine, BadArgumentsPrintTheUsageAndGiveStatusTwo) {
  const std::string png = TempPath("bad.png").string();
  // Among these cases, "3O1" holds a letter, .bmp is not a written format, 1304 is not a printable
  // id, and --all cannot be combined with --scene, --trace or --output.
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"--bogus"},
      {"--scene"},
      {"--scene", "301"},                                   // nowhere to draw
      {"--scene", "999", "--output", png},                  // no such scene
      {"--scene", "3O1", "--output", png},
      {"--scene", "301", "--output", TempPath("x.bmp").string()},
      {"--scene", "301", "--output", png, "--output", png},
      {"--scene", "301", "--size", "0x600", "--output", png},
      {"--scene", "301", "--size", "800", "--output", png},
      {"--scene", "301", "--size", "800x-1", "--output", png},
      {"--scene", "301", "--all", "dir"},
      {"--print", "1304", "--output", TempPath("x.pdf").string()},
      {"--print", "1301", "--output", png},
      {"--all", TempPath("g").string(), "--trace"},
      {"--all", TempPath("g").string(), "--output", png},
  };
  for (const auto& args : cases) {
    std::string joined;
    for (const auto& arg : args) joined += arg + " ";
    SCOPED_TRACE(joined);
    const DemoRun run = RunDemo(args);
    // A usage error gives status 2, a message prefixed with "quorl-demo: ", the usage text on the
    // error stream, and nothing on standard output.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("quorl-demo: ", 0), 0u) << run.err;
    EXPECT_NE(run.err.find("usage: quorl-demo --scene ID"), std::string::npos);
    EXPECT_TRUE(run.out.empty());
  }
  // Even the runs that name a valid scene and this file are rejected before anything is written.
  EXPECT_FALSE(fs::exists(png));
}

TEST(CommandLine, HelpPrintsTheUsageOnStandardOutput) {
  // --help takes effect after an otherwise valid scene and prints exactly UsageText, which must
  // name every option and the scene id 1201.
  const DemoRun run = RunDemo({"--scene", "301", "--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, demo::UsageText());
  EXPECT_TRUE(run.err.empty());
  for (const char* option : {"--scene", "--all", "--print", "--size", "--no-gradient", "--trace", "--help", "1201"}) {
    EXPECT_NE(run.out.find(option), std::string::npos) << option;
  }
}

TEST(CommandLine, SceneFormatFollowsTheExtension) {
  const struct {
    const char* name;
    const char* magic;
  } cases[] = {{"s.png", "\x89PNG"}, {"s.PDF", "%PDF"}, {"s.svg", "<?xml"}, {"s.ps", "%!PS"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path path = TempPath(c.name);
    // Removing the old file first stops a file left by an earlier run from passing the check.
    fs::remove(path);
    const DemoRun run = RunDemo({"--scene", "802", "--size", "320x240", "--output", path.string()});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.out.empty());
    EXPECT_TRUE(run.err.empty()) << run.err;
    EXPECT_EQ(FileStart(path, std::string(c.magic).size()), c.magic);
  }
  // The PNG written above is read back to confirm that --size set its pixel size.
  const auto image = ReadPng(TempPath("s.png").string());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 320);
  EXPECT_EQ(image->height, 240);
}

TEST(CommandLine, DrawingErrorGivesStatusOneAndStillWritesTheFile) {
  // A 1 x 1 window leaves the left quadrants of the multiple-graph scene no width.
  const fs::path path = TempPath("tiny.png");
  fs::remove(path);
  const DemoRun run = RunDemo({"--scene", "1001", "--size", "1x1", "--output", path.string()});
  // A drawing error gives status 1, not 2. The reported message goes to the error stream, and the
  // picture is still written.
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err.rfind("Error: Error--Window Rectangle [RWindow] Invalid/Not Set\n", 0), 0u) << run.err;
  EXPECT_TRUE(fs::exists(path));
}

TEST(CommandLine, UnwritableFileGivesStatusOne) {
  const std::string path = TempPath("missing-dir/none/s.png").string();
  const DemoRun run = RunDemo({"--scene", "301", "--output", path});
  EXPECT_EQ(run.status, 1);
  // A write failure gives status 1 with just this line, without the usage text.
  EXPECT_EQ(run.err, "Error: cannot write " + path + "\n");
}

TEST(CommandLine, TraceWritesTheRecordingLogOfTheSameDrawing) {
  const DemoRun traced = RunDemo({"--scene", "501", "--trace", "--output", TempPath("t.png").string()});
  const DemoRun traceOnly = RunDemo({"--scene", "501", "--trace"});
  EXPECT_EQ(traced.status, 0);
  EXPECT_EQ(traceOnly.status, 0);
  // --trace prints the recording log on standard output, and it is the same with or without a
  // file.
  EXPECT_EQ(traced.out, traceOnly.out);  // the file and the trace show the first points after start
  EXPECT_EQ(traced.out.rfind("SelectObject ", 0), 0u);
  // Without --size the log shows the default 800 x 600 background fill. --no-gradient turns that
  // fill into one plain colour, and --print draws a 2550 x 3300 white page.
  EXPECT_NE(traced.out.find("FillRect 0 0 800 600 Brush Solid #000040\n"), std::string::npos);
  EXPECT_NE(traced.out.find("TextOut "), std::string::npos);

  const DemoRun plain = RunDemo({"--scene", "301", "--trace", "--no-gradient", "--size", "400x300"});
  EXPECT_NE(plain.out.find("FillRect 0 0 400 300 Brush Solid #008000\n"), std::string::npos);
  const DemoRun page = RunDemo({"--print", "1303", "--trace"});
  EXPECT_NE(page.out.find("FillRect 0 0 2550 3300 Brush Solid #FFFFFF\n"), std::string::npos);
}

TEST(CommandLine, AllWritesEveryScenePictureAndAnIndex) {
  const fs::path dir = TempPath("gallery");
  fs::remove_all(dir);
  const DemoRun run = RunDemo({"--all", dir.string(), "--size", "160x120"});
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(run.err.empty()) << run.err;
  // --all writes one PNG per id in kSceneIds, plus index.html, and reports the count and the index
  // path.
  EXPECT_EQ(run.out, "wrote 27 scenes and " + (dir / "index.html").string() + "\n");
  std::ifstream indexFile(dir / "index.html");
  const std::string index((std::istreambuf_iterator<char>(indexFile)), std::istreambuf_iterator<char>());
  for (const int id : demo::kSceneIds) {
    const std::string name = "scene-" + std::to_string(id) + ".png";
    const auto image = ReadPng((dir / name).string());
    ASSERT_TRUE(image) << name;
    EXPECT_EQ(image->width, 160);
    EXPECT_NE(index.find("src=\"" + name + "\""), std::string::npos) << name;
  }
  // Breadcrumb separators in the index are written as the HTML entity &gt;.
  EXPECT_NE(index.find("Graphs &gt; Bar graph &gt; 3D Bar-Graph"), std::string::npos);
  EXPECT_NE(index.find("Features &gt; Multiple Graphs Per Window"), std::string::npos);
}

// Output of a shell command, or nothing when it could not run.
std::optional<std::string> Capture(const std::string& command) {
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return std::nullopt;
  std::string output;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) output += buffer;
  // A non-zero exit status also yields nullopt, so a failing command counts as not run.
  if (pclose(pipe) != 0) return std::nullopt;
  return output;
}

TEST(CommandLine, PrintWritesOneFullPageOnWhite) {
  // The test is skipped when the poppler tools are missing, rather than failing.
  if (std::system("command -v pdfinfo >/dev/null 2>&1 && command -v pdftoppm >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are not installed";
  }
  for (const int id : {1301, 1302, 1303}) {
    SCOPED_TRACE(id);
    const fs::path pdf = TempPath("print-" + std::to_string(id) + ".pdf");
    const DemoRun run = RunDemo({"--print", std::to_string(id), "--output", pdf.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto info = Capture("pdfinfo '" + pdf.string() + "'");
    ASSERT_TRUE(info);
    EXPECT_NE(info->find("Pages:           1\n"), std::string::npos) << *info;
    // The PDF must be one page of 612 x 792 points.
    EXPECT_NE(info->find("612 x 792 pts"), std::string::npos) << *info;

    const fs::path raster = TempPath("print-" + std::to_string(id));
    // At 30 dpi, 612 x 792 points (8.5 x 11 inches) rasterise to 255 x 330 pixels. -singlefile
    // writes raster.png without a page number suffix.
    ASSERT_TRUE(Capture("pdftoppm -r 30 -png -singlefile '" + pdf.string() + "' '" + raster.string() + "'"));
    const auto page = ReadPng(raster.string() + ".png");
    ASSERT_TRUE(page);
    ASSERT_EQ(page->width, 255);
    ASSERT_EQ(page->height, 330);
    // The bounding box of the non-white pixels starts inverted, so any drawn pixel narrows it.
    int left = page->width, right = 0, top = page->height, bottom = 0;
    for (int y = 0; y < page->height; ++y) {
      for (int x = 0; x < page->width; ++x) {
        if (page->At(x, y) == RGB(255, 255, 255)) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    EXPECT_GT(left, 0);  // plain white along every edge
    EXPECT_LT(right, page->width - 1);
    EXPECT_GT(top, 0);
    EXPECT_LT(bottom, page->height - 1);
    // Non-white pixels must stop short of every edge yet span more than 60% of the width and 80%
    // of the height.
    EXPECT_GT(right - left, page->width * 6 / 10);  // and the graph across most of the page
    EXPECT_GT(bottom - top, page->height * 8 / 10);
  }
}

}  // namespace
}  // namespace quorl::testing
