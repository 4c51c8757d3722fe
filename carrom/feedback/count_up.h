#pragma once

namespace platform {
class Text;
}

namespace carrom {

// The label counts to `value` over `seconds` with scrambled digits (as many as the value has),
// then shows the value itself. The count dies with the label's object.
void CountUp(platform::Text& label, int value, float seconds);

}  // namespace carrom
