// The rich-text markup of UI texts: split into styled runs, then laid out with the UI's fonts at
// the sizes the tags ask for, as a Text is before it is drawn.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/rich_text.h"
#include "platform/ui/text_layout.h"
#include "tests/fuzz/support/fuzz_run.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = kvfuzz::AsText(data, size);
  const std::vector<platform::RichTextRun> runs = platform::ParseRichText(text, 36, false, false);
  std::size_t length = 0;
  for (const platform::RichTextRun& run : runs) {
    kvfuzz::Check(!run.text.empty(), "an empty run");
    length += run.text.size();
  }
  kvfuzz::Check(length <= text.size(), "the runs hold more text than the markup");
  (void)platform::ParseTagColor(text);

  platform::TextLayoutSettings settings;
  settings.text = std::string(text);
  settings.size = {600, 200};
  const platform::TextLayout layout = platform::LayoutText(settings);
  for (const platform::TextSegment& segment : layout.segments) {
    kvfuzz::Check(segment.pixelSize >= 1, "a segment without a size");
  }
  settings.bestFit = true;
  (void)platform::LayoutText(settings);
  return 0;
}
