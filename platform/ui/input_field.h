#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/ui/selectable.h"

namespace platform {

class Text;

// A one-line text entry. A tap focuses it (the keyboard opens: the UI tells the window host to
// start text input); typed text comes from Input::inputString(), Backspace and Delete erase,
// Left and Right move the caret, Return submits. characterLimit counts characters (0: none);
// contentType filters what may be typed or set. The text shows in textComponent; placeholder
// shows while the text is empty.
class InputField : public Selectable, public PointerClickHandler, public UpdateSelectedHandler {
 public:
  enum class ContentType { Standard, IntegerNumber, EmailAddress, Alphanumeric, Pin };

  const std::string& text() const { return text_; }
  // Filtered by the content type and cut to the limit; runs onValueChanged when it changed.
  void SetText(const std::string& value) { SetTextInternal(value, true); }
  void SetTextWithoutNotify(const std::string& value) { SetTextInternal(value, false); }
  int characterLimit() const { return character_limit_; }
  void SetCharacterLimit(int value);
  ContentType contentType() const { return content_type_; }
  void SetContentType(ContentType value);
  Text* textComponent() const { return text_component_.Get(); }
  void SetTextComponent(Text* text);
  Graphic* placeholder() const { return placeholder_.Get(); }
  void SetPlaceholder(Graphic* graphic);
  Color caretColor() const { return caret_color_; }
  void SetCaretColor(Color value) { caret_color_ = value; }
  float caretWidth() const { return caret_width_; }
  void SetCaretWidth(float value) { caret_width_ = value; }
  float caretBlinkRate() const { return caret_blink_rate_; }  // blinks a second
  void SetCaretBlinkRate(float value) { caret_blink_rate_ = value; }
  // In characters, 0 .. length.
  int caretPosition() const { return caret_; }
  void SetCaretPosition(int value);

  bool isFocused() const { return focused_; }
  // Focuses it and opens it for typing, as a tap does.
  void ActivateInputField();
  // Ends editing (onEndEdit runs).
  void DeactivateInputField();

  Event<std::string> onValueChanged;
  // Editing ended: focus lost or Return.
  Event<std::string> onEndEdit;
  // Return was pressed.
  Event<std::string> onSubmit;

  // True when the character may go in at the caret of text (content type rules).
  static bool Accepts(ContentType type, const std::u32string& text, std::size_t caret,
                      char32_t character);

  void OnPointerClick(PointerEventData& eventData) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected() override;
  void UpdateVisualState() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  bool takesSelectionOnPress() const override { return true; }

 private:
  void SetTextInternal(const std::string& value, bool sendCallback);
  std::string Filter(const std::string& value) const;
  void Insert(const std::string& typed);
  void UpdateLabel();
  void KeepCaretVisible();
  Rect ScreenRectOfField() const;

  std::string text_;
  int character_limit_ = 0;
  ContentType content_type_ = ContentType::Standard;
  Handle<Text> text_component_;
  Handle<Graphic> placeholder_;
  Color caret_color_{0.2f, 0.3f, 0.9f, 1};
  float caret_width_ = 3;
  float caret_blink_rate_ = 0.85f;
  int caret_ = 0;
  bool focused_ = false;
  double caret_blink_start_ = 0;
  bool text_input_open_ = false;
};

}  // namespace platform
