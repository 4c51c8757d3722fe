/*
 * Edits one line of text: it filters what comes in, moves the caret and shows the result through a
 * Text and an optional placeholder. text_ is UTF-8 while caret_ counts code points, so edits
 * decode the text, change it and encode it again. Selection starts an edit and deselection ends
 * it; between the two, OnUpdateSelected applies typed text and keys. Changes end in UpdateLabel,
 * and UpdateVisualState then scrolls the label to keep the caret in sight.
 */
#include "platform/ui/input_field.h"

#include <cmath>
#include <string_view>

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform_utility.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"
#include "platform/ui/utf8.h"

namespace platform {
namespace {

constexpr std::u32string_view kEmailSpecials = U"!#$%&'*+-/=?^_`{|}~";

bool IsDigit(char32_t c) {
  return c >= '0' && c <= '9';
}
bool IsAsciiLetter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Unscaled time, so the caret's blinking doesn't follow the game's time scale.
double RealNow() {
  const Engine* engine = Engine::TryCurrent();
  return engine != nullptr ? engine->unscaledTime() : 0.0;
}

}  // namespace

// Judges one character for one place in the text as it stands, so callers must pass the text with
// the earlier characters already in it.
bool InputField::Accepts(ContentType type, const std::u32string& text, std::size_t caret,
                         char32_t c) {
  if (c < 0x20 || c == 0x7F) return false;  // one line: no breaks, no control characters
  caret = std::min(caret, text.size());
  switch (type) {
    case ContentType::Standard:
      return true;
    case ContentType::Pin:
      return IsDigit(c);
    case ContentType::IntegerNumber:
      // Nothing goes before a leading minus, and a minus only leads.
      if (caret == 0 && !text.empty() && text.front() == '-') return false;
      if (IsDigit(c)) return true;
      // With "12" a minus is taken at caret 0 and refused at caret 1.
      return c == '-' && caret == 0 && text.find(U'-') == std::u32string::npos;
    case ContentType::Alphanumeric:
      return IsDigit(c) || IsAsciiLetter(c);
    case ContentType::EmailAddress: {
      if (IsDigit(c) || IsAsciiLetter(c)) return true;
      if (c == '@') return text.find(U'@') == std::u32string::npos;
      if (kEmailSpecials.find(c) != std::u32string_view::npos) return true;
      if (c == '.') {
        // Two dots may not touch, on either side: in "a.b" another dot is refused at caret 1 and
        // at caret 2.
        const bool after_dot = caret > 0 && text[caret - 1] == '.';
        const bool before_dot = caret < text.size() && text[caret] == '.';
        return !after_dot && !before_dot;
      }
      return false;
    }
  }
  return false;
}

// Zero or less means no limit. The present text is filtered again, so a lower limit can shorten it
// and raise onValueChanged.
void InputField::SetCharacterLimit(int value) {
  character_limit_ = std::max(0, value);
  SetTextInternal(text_, true);
}

void InputField::SetContentType(ContentType value) {
  content_type_ = value;
  SetTextInternal(text_, true);
}

void InputField::SetTextComponent(Text* text) {
  text_component_ = text;
  if (text != nullptr) {
    // What is typed is shown as typed: tags in it are text, and the line scrolls.
    text->SetRichText(false);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  }
  UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* graphic) {
  placeholder_ = graphic;
  UpdateLabel();
}

void InputField::SetCaretPosition(int value) {
  // The caret stands between characters, so the length itself is a valid position, after the last
  // one.
  caret_ = std::clamp(value, 0, static_cast<int>(utf8::Length(text_)));
  caret_blink_start_ = RealNow();
  UpdateLabel();
}

// Judges each character as if typed at the end of what was accepted so far. For an integer, "1-2"
// becomes "12".
std::string InputField::Filter(const std::string& value) const {
  std::u32string accepted;
  for (char32_t c : utf8::Decode(value)) {
    if (character_limit_ > 0 && static_cast<int>(accepted.size()) >= character_limit_) break;
    if (Accepts(content_type_, accepted, accepted.size(), c)) accepted.push_back(c);
  }
  return utf8::Encode(accepted);
}

void InputField::SetTextInternal(const std::string& value, bool sendCallback) {
  const std::string filtered = Filter(value);
  // Compared after filtering, so a value that comes down to the present text raises no event and
  // leaves the caret alone.
  if (filtered == text_) {
    UpdateLabel();
    return;
  }
  text_ = filtered;
  caret_ = static_cast<int>(utf8::Length(text_));
  UpdateLabel();
  if (sendCallback) onValueChanged.Invoke(text_);
}

// Refused characters are skipped and the rest still go in, with one event for the whole batch.
// caret_ has to lie within the text, as it is used as an insert position.
void InputField::Insert(const std::string& typed) {
  std::u32string text = utf8::Decode(text_);
  bool changed = false;
  for (char32_t c : utf8::Decode(typed)) {
    if (character_limit_ > 0 && static_cast<int>(text.size()) >= character_limit_) break;
    if (!Accepts(content_type_, text, static_cast<std::size_t>(caret_), c)) continue;
    text.insert(text.begin() + caret_, c);
    ++caret_;
    changed = true;
  }
  if (!changed) return;
  text_ = utf8::Encode(text);
  caret_blink_start_ = RealNow();
  UpdateLabel();
  onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (!IsActive() || !IsInteractable()) return;
  if (UiSystem::Get().eventSystem().currentSelectedGameObject() != &gameObject()) {
    Select();  // comes back here through OnSelect
    // Selecting normally has done the whole activation by now, and going on would do it twice.
    if (focused_) return;
  }
  if (focused_) return;
  focused_ = true;
  caret_ = static_cast<int>(utf8::Length(text_));
  caret_blink_start_ = RealNow();
  text_input_open_ = true;
  UiSystem::Get().NotifyTextInput(true, ScreenRectOfField());
  UpdateLabel();
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the calls below, so a handler that deselects or disables the field comes back
  // to an early return and onEndEdit isn't raised twice.
  focused_ = false;
  if (text_input_open_) {
    text_input_open_ = false;
    if (UiSystem* ui = UiSystem::Find()) ui->NotifyTextInput(false, {});
  }
  UpdateLabel();
  onEndEdit.Invoke(text_);
}

void InputField::OnSelect() {
  Selectable::OnSelect();
  ActivateInputField();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != 0 || !IsActive() || !IsInteractable()) return;
  // The first click only focuses, which puts the caret at the end; later clicks place it.
  if (!focused_) {
    ActivateInputField();
    return;
  }
  // A tap in the text puts the caret at the nearest character.
  Text* label = textComponent();
  RectTransform* rect = label != nullptr ? label->rectTransform() : nullptr;
  if (rect == nullptr) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position, local)) {
    return;
  }
  const Rect area = rect->rect();
  Canvas* canvas = label->gameObject().GetComponentInParent<Canvas>();
  const float ppu = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
  const TextLayout& layout = label->Layout(area.size(), ppu);
  // From the rectangle's left edge, plus what is scrolled away, in the layout's pixels. With local
  // x -40, left edge -50, scroll 20 and scale 2 this is 60.
  const float x = (local.x - area.x + label->scrollOffset()) * ppu;
  SetCaretPosition(layout.IndexAt(0, x));
}

void InputField::OnUpdateSelected() {
  if (!focused_ || !IsActive()) return;
  Input& input = Engine::Current().input();
  if (!input.Text().empty()) Insert(input.Text());
  // Decoded after Insert, which changes text_ and caret_; an earlier copy would lose the typed
  // characters.
  std::u32string text = utf8::Decode(text_);
  bool changed = false;
  bool moved = false;
  if (input.KeyDown(KeyCode::Backspace) && caret_ > 0) {
    text.erase(text.begin() + caret_ - 1);
    --caret_;
    changed = true;
  }
  if (input.KeyDown(KeyCode::Delete) && caret_ < static_cast<int>(text.size())) {
    text.erase(text.begin() + caret_);
    changed = true;
  }
  if (input.KeyDown(KeyCode::LeftArrow) && caret_ > 0) {
    --caret_;
    moved = true;
  }
  if (input.KeyDown(KeyCode::RightArrow) && caret_ < static_cast<int>(text.size())) {
    ++caret_;
    moved = true;
  }
  if (changed) {
    text_ = utf8::Encode(text);
    onValueChanged.Invoke(text_);
  }
  if (changed || moved) {
    caret_blink_start_ = RealNow();
    UpdateLabel();
  }
  // focused_ is checked again because an onValueChanged handler may have ended the edit. onSubmit
  // comes before the onEndEdit that deactivating raises.
  if (input.KeyDown(KeyCode::Return) && focused_) {
    onSubmit.Invoke(text_);
    DeactivateInputField();
  }
}

void InputField::UpdateLabel() {
  Text* label = text_component_.Get();
  if (label != nullptr) {
    if (content_type_ == ContentType::Pin) {
      // One star per code point, not per byte, so caret_ fits the masked text too.
      label->SetText(std::string(utf8::Length(text_), '*'));
    } else {
      label->SetText(text_);
    }
    label->SetRichText(false);
    bool caret_on = focused_;
    if (caret_on && caret_blink_rate_ > 0) {
      const double period = 1.0 / caret_blink_rate_;
      // On for the first half of each period: at a rate of 2, a quarter second on and a quarter
      // off. Edits and moves restart the period, so the caret shows right after them.
      caret_on = std::fmod(RealNow() - caret_blink_start_, period) < period / 2;
    }
    label->SetCaret(caret_on ? caret_ : -1, caret_color_, caret_width_);
  }
  if (Graphic* hint = placeholder_.Get()) hint->SetEnabled(text_.empty());
}

void InputField::KeepCaretVisible() {
  Text* label = text_component_.Get();
  RectTransform* rect = label != nullptr ? label->rectTransform() : nullptr;
  if (rect == nullptr) return;
  const Rect area = rect->rect();
  Canvas* canvas = label->gameObject().GetComponentInParent<Canvas>();
  const float ppu = canvas != nullptr ? canvas->scaleFactor() : 1.0f;
  const TextLayout& layout = label->Layout(area.size(), ppu);
  // The layout is in pixels; dividing by the scale gives the canvas units that the scroll offset
  // uses.
  const float caret_x = layout.CaretX(caret_) / ppu;
  const float line_start = layout.lines.empty() ? 0 : layout.lines.front().x / ppu;
  float scroll = label->scrollOffset();
  const float width = area.width;
  const float text_width = layout.width / ppu;
  if (text_width <= width) {
    scroll = 0;
  } else {
    // Scrolls just far enough. With a width of 100, text of 150, a caret 1 wide at 150 and no
    // scroll, the offset becomes 51; moving back to 20 then brings it to 20.
    if (caret_x - scroll > width - caret_width_) scroll = caret_x - width + caret_width_;
    if (caret_x - scroll < line_start) scroll = caret_x - line_start;
    scroll = std::clamp(scroll, 0.0f, text_width - width + caret_width_);
  }
  label->SetScrollOffset(scroll);
}

void InputField::UpdateVisualState() {
  Selectable::UpdateVisualState();
  // The label is updated first, because the scrolling measures its present text.
  UpdateLabel();
  KeepCaretVisible();
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::OnDisable() {
  // Ends the edit first, so a disabled field doesn't keep text input open and its onEndEdit still
  // comes.
  DeactivateInputField();
  Selectable::OnDisable();
}

Rect InputField::ScreenRectOfField() const {
  const RectTransform* rect = rectTransform();
  return rect != nullptr ? RectTransformUtility::ScreenRect(*rect) : Rect{};
}

}  // namespace platform
