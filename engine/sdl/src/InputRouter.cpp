// Pointer, wheel, touch and keyboard handling.
#include "engine/sdl/InputRouter.h"

#include "engine/Button.h"
#include "engine/DrawList.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/ScrollView.h"
#include "engine/DropdownList.h"

namespace engine::sdl {
namespace {

// Turns SDL events into presses, drags, releases, wheel scrolls and key strokes on the scene's
// objects. Handle brings every position into canvas space, then Press, Move and Release share the
// state of one press: where it began, the object under it and the scroll view that may take it
// over. A press stays a possible tap until it moves too far over a scroll view, and from then on
// it only scrolls. Text and editing keys go to the focused field; with none, first key presses go
// to Input.
constexpr float kWheelStep = 80;

bool Inside(const DrawItem& item, Vec2 p) {
  if (item.clip && !item.clip->Contains(p)) return false;
  // The point is taken back into the object's own space, so a turned or scaled object is still
  // tested against a plain rectangle.
  Vec2 local = item.world.Inverse().Apply(p);
  Vec2 min = item.object->transform.RectMin(), max = item.object->transform.RectMax();
  return local.x >= min.x && local.x <= max.x && local.y >= min.y && local.y <= max.y;
}

// The topmost scroll view under a canvas point.
GameObject* ScrollViewAt(Vec2 p) {
  auto list = CollectDrawList();
  // Walks the draw list from its end, because later items lie on top of earlier ones.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->object->GetComponent<ScrollView>() && Inside(*it, p)) return it->object;
  return nullptr;
}

// Moves a byte offset one UTF-8 character left or right within `text`.
std::size_t StepCaret(const std::string& text, std::size_t at, int direction) {
  // Bytes of the form 10xxxxxx continue a character, and a caret must not stop before one. In
  // "aé", bytes 61 C3 A9, a left step from 3 passes 2 and stops at 1.
  auto continuation = [&](std::size_t i) { return i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80; };
  if (direction < 0) {
    if (at == 0) return 0;
    do --at;
    while (at > 0 && continuation(at));
    return at;
  }
  if (at >= text.size()) return text.size();
  do ++at;
  while (continuation(at));
  return at;
}

// The engine's name of a key players use, "" for any other key.
std::string PlayKeyName(SDL_Keycode key) {
  if (key >= SDLK_1 && key <= SDLK_9) return std::string(1, static_cast<char>('1' + (key - SDLK_1)));
  if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return std::string(1, static_cast<char>('1' + (key - SDLK_KP_1)));
  if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('a' + (key - SDLK_a)));
  if (key == SDLK_SPACE) return "space";
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) return "enter";
  return "";
}

}  // namespace

void InputRouter::Tracked::Set(GameObject* o) {
  object = o;
  alive = o ? o->AliveToken() : std::weak_ptr<void>{};
}

// Searches the draw list on each call, so only a field in that list can receive keys; null when
// none is focused.
InputField* InputRouter::FocusedField() {
  for (const DrawItem& item : CollectDrawList())
    if (auto* field = item.object->GetComponent<InputField>(); field && field->focused()) return field;
  return nullptr;
}

void InputRouter::Handle(const SDL_Event& e, const CanvasViewport& viewport, float pixelsPerPoint, Vec2 outputSize) {
  // Mouse positions come in window points: at 2 pixels per point, (100, 50) is output pixel (200,
  // 100) before it is mapped to the canvas.
  auto fromWindow = [&](float x, float y) { return viewport.ToCanvas({x * pixelsPerPoint, y * pixelsPerPoint}); };
  // SDL gives finger positions as fractions of the window, so (0.5, 0.5) on an 800 by 600 output
  // is (400, 300).
  auto fromTouch = [&](float x, float y) { return viewport.ToCanvas({x * outputSize.x, y * outputSize.y}); };
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report a touch as a mouse event; dropping those keeps one tap from being
      // handled twice.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        Press(fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID) Move(fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        Release(fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      break;
    case SDL_FINGERDOWN: Press(fromTouch(e.tfinger.x, e.tfinger.y)); break;
    case SDL_FINGERMOTION: Move(fromTouch(e.tfinger.x, e.tfinger.y)); break;
    case SDL_FINGERUP: Release(fromTouch(e.tfinger.x, e.tfinger.y)); break;
    case SDL_MOUSEWHEEL:
      Wheel(fromWindow(static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)),
            {e.wheel.preciseX, e.wheel.preciseY});
      break;
    case SDL_TEXTINPUT:
      if (InputField* field = FocusedField()) field->Type(e.text.text);
      break;
    case SDL_KEYDOWN: Key(e.key); break;
    default: break;
  }
}

void InputRouter::Press(Vec2 point) {
  Input::PressPointer();
  down_ = true;
  dragging_ = false;
  start_ = last_ = pointer_ = point;
  // With a dropdown open nothing counts as pressed, since the release belongs to the list.
  pressed_.Set(ExpandedDropdown() ? nullptr : FindTapTarget(point));
  scroller_.Set(ScrollViewAt(point));
  if (GameObject* target = pressed_.Get())
    if (auto* button = target->GetComponent<Button>(); button && button->CanTap()) button->pressed = true;
}

void InputRouter::Move(Vec2 point) {
  pointer_ = point;
  if (!down_) return;
  Vec2 delta = point - last_;
  last_ = point;
  GameObject* scroller = scroller_.Get();
  if (!scroller) return;
  if (!dragging_ && (point - start_).Length() >= kDragThreshold) {
    // A press that turns into a drag scrolls instead of tapping.
    dragging_ = true;
    // Must come before the pressed object is cleared, because the button is found through it.
    ReleaseButtonLook();
    pressed_.Set(nullptr);
    // The first scroll covers the whole way from the start, so the motion held back below the
    // threshold is not lost.
    delta = point - start_;
  }
  if (dragging_) scroller->GetComponent<ScrollView>()->ScrollBy(delta);
}

void InputRouter::Release(Vec2 point) {
  pointer_ = point;
  bool wasDown = down_;
  down_ = false;
  ReleaseButtonLook();
  GameObject* pressed = pressed_.Get();
  pressed_.Set(nullptr);
  // A release without a press, or at the end of a drag, neither taps, nor closes a dropdown, nor
  // ends an edit.
  if (!wasDown || dragging_) return;
  if (Dropdown* open = ExpandedDropdown()) {
    // An open list takes the whole click: a row chooses, anywhere else closes it.
    int row = DropdownOptionAt(*open, point);
    if (row >= 0) open->SetValue(row);
    open->expanded = false;
    return;
  }
  GameObject* target = FindTapTarget(point);
  InputField* focused = FocusedField();
  // A tap anywhere but on the focused field, empty space included, ends its edit before the new
  // target is tapped.
  if (focused && (!target || target != &focused->gameObject())) focused->EndEdit();
  // A tap needs press and release on the same object; sliding off it cancels.
  if (target && target == pressed) TapObject(*target);
}

void InputRouter::Wheel(Vec2 point, Vec2 amount) {
  if (GameObject* view = ScrollViewAt(point))
    view->GetComponent<ScrollView>()->ScrollBy({-amount.x * kWheelStep, amount.y * kWheelStep});
}

void InputRouter::Key(const SDL_KeyboardEvent& key) {
  // Checked before the focused field, so back also works during an edit.
  if (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK) {
    Input::PressBack();
    return;
  }
  InputField* field = FocusedField();
  if (!field) {
    // A held key counts once here, while a focused field below does take repeats, so holding
    // backspace goes on deleting.
    if (key.repeat == 0) Input::PressKey(PlayKeyName(key.keysym.sym));
    return;
  }
  switch (key.keysym.sym) {
    case SDLK_BACKSPACE: field->Backspace(); break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: field->EndEdit(); break;
    case SDLK_LEFT: field->SetCaret(StepCaret(field->text(), field->caret(), -1)); break;
    case SDLK_RIGHT: field->SetCaret(StepCaret(field->text(), field->caret(), 1)); break;
    case SDLK_HOME: field->SetCaret(0); break;
    case SDLK_END: field->SetCaret(field->text().size()); break;
    case SDLK_a:
      if (key.keysym.mod & KMOD_CTRL) field->SelectAll();
      break;
    default: break;
  }
}

void InputRouter::ReleaseButtonLook() {
  if (GameObject* target = pressed_.Get())
    if (auto* button = target->GetComponent<Button>()) button->pressed = false;
}

}  // namespace engine::sdl
