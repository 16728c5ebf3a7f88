// SDL events become taps, scrolls, typing and the back key, against a scene on the canvas.
#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Dropdown.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/ScrollView.h"
#include "engine/sdl/InputRouter.h"
#include "SdlFixture.h"

using engine::GameObject;

namespace {

// Feeds hand-made SDL events to the input router and checks what they do to controls on a small
// scene. The helpers fill in the event fields that matter and pass them through Send; buttons made
// by AddButton write their names to taps, which the tests compare with the expected order. Effects
// are checked straight after the event, except for the back key, which shows in the next frame.
// The router lives as long as the fixture, so a press, the moves after it and the release form one
// gesture.
class InputRouterTest : public SdlTest {
 protected:
  // Window and canvas are the same size here, so event coordinates are canvas units.
  void Send(const SDL_Event& e) {
    router.Handle(e, engine::sdl::CanvasViewport::Fit({1920, 1080}), 1, {1920, 1080});
  }
  void Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the position must go into the member that belongs to the event
    // type: motion for moves, button for presses and releases.
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x, e.button.y = y;
    }
    Send(e);
  }
  void Click(int x, int y) {
    Mouse(SDL_MOUSEBUTTONDOWN, x, y);
    Mouse(SDL_MOUSEBUTTONUP, x, y);
  }
  void Key(SDL_Keycode key, Uint16 mod = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    Send(e);
  }
  void Typed(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds a small fixed buffer; a longer text would be cut off, so keep typed pieces
    // short.
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    Send(e);
  }
  engine::Button& AddButton(GameObject& root, const std::string& name, float x, float y) {
    auto& o = Place(root, name, x, y, 200, 100);
    o.AddComponent<engine::Image>();
    auto& button = o.AddComponent<engine::Button>();
    // The name is captured by value because the listener runs long after the argument is gone.
    button.AddListener([this, name] { taps.push_back(name); });
    return button;
  }
  engine::sdl::InputRouter router;
  std::vector<std::string> taps;
};

}  // namespace

TEST_F(InputRouterTest, ATapReachesTheTopmostButtonAndShowsPressedWhileHeld) {
  engine::Button* below = nullptr;
  engine::Button* above = nullptr;
  LoadScene([&](GameObject& root) {
    below = &AddButton(root, "Below", 100, 100);
    above = &AddButton(root, "Above", 150, 120);  // later sibling: drawn on top
  });
  // Below covers x 100 to 300 and y 100 to 200, Above covers 150 to 350 and 120 to 220, so (180,
  // 150) is inside both. The later (110, 110) lies left of and over Above's corner.
  Mouse(SDL_MOUSEBUTTONDOWN, 180, 150);
  EXPECT_TRUE(above->pressed);
  EXPECT_FALSE(below->pressed);
  Mouse(SDL_MOUSEBUTTONUP, 180, 150);
  EXPECT_FALSE(above->pressed);
  EXPECT_EQ(taps, std::vector<std::string>{"Above"});
  Click(110, 110);  // only the lower button is there
  EXPECT_EQ(taps, (std::vector<std::string>{"Above", "Below"}));
}

TEST_F(InputRouterTest, ReleasingOffTheControlOrOnADisabledOneIsNoTap) {
  engine::Button* button = nullptr;
  LoadScene([&](GameObject& root) { button = &AddButton(root, "Go", 100, 100); });
  Mouse(SDL_MOUSEBUTTONDOWN, 150, 150);
  // The release is far from the button: the tap is dropped, yet the pressed look must still be
  // cleared.
  Mouse(SDL_MOUSEBUTTONUP, 900, 900);
  EXPECT_TRUE(taps.empty());
  EXPECT_FALSE(button->pressed);
  button->interactable = false;
  Mouse(SDL_MOUSEBUTTONDOWN, 150, 150);
  EXPECT_FALSE(button->pressed);
  Mouse(SDL_MOUSEBUTTONUP, 150, 150);
  EXPECT_TRUE(taps.empty());
}

TEST_F(InputRouterTest, TouchFingersTapLikeTheMouse) {
  LoadScene([&](GameObject& root) { AddButton(root, "Go", 960, 540); });
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  // SDL gives finger positions as fractions of the window, so 1000/1920 and 560/1080 become the
  // canvas point (1000, 560), inside the button at (960, 540). The same event is reused for the
  // release, so the finger lifts where it landed.
  e.tfinger.x = 1000.f / 1920, e.tfinger.y = 560.f / 1080;
  Send(e);
  e.type = SDL_FINGERUP;
  Send(e);
  EXPECT_EQ(taps, std::vector<std::string>{"Go"});
}

TEST_F(InputRouterTest, WheelAndDragScrollTheViewAndADragIsNoTap) {
  GameObject* content = nullptr;
  LoadScene([&](GameObject& root) {
    auto& view = Place(root, "View", 100, 100, 400, 300);
    view.AddComponent<engine::Image>();
    view.AddComponent<engine::ScrollView>();
    // 1200 units of content in a 300 unit view leave 900 to scroll, so the drag below has room to
    // move its full length.
    content = &Place(view, "Content", 0, 0, 400, 1200);
    AddButton(*content, "Row", 0, 0);
  });
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = -1;  // towards the user: later rows come up
  wheel.wheel.mouseX = 200, wheel.wheel.mouseY = 200;
  Send(wheel);
  float afterWheel = content->transform.position.y;
  EXPECT_LT(afterWheel, 0);
  Mouse(SDL_MOUSEBUTTONDOWN, 150, 150);
  Mouse(SDL_MOUSEMOTION, 150, 100);
  Mouse(SDL_MOUSEMOTION, 150, 60);
  Mouse(SDL_MOUSEBUTTONUP, 150, 60);
  // The pointer went from y 150 to 60, and the content follows by the full 90 units, including the
  // part travelled before it counted as a drag.
  EXPECT_FLOAT_EQ(content->transform.position.y, afterWheel - 90);
  EXPECT_TRUE(taps.empty());
}

TEST_F(InputRouterTest, TypingEditsTheFocusedFieldAndEnterEndsTheEdit) {
  engine::InputField* field = nullptr;
  std::string ended;
  LoadScene([&](GameObject& root) {
    field = &Place(root, "Name", 100, 100, 600, 80).AddComponent<engine::InputField>();
    field->AddEndEditListener([&](const std::string& text) { ended = text; });
  });
  Typed("ignored");  // nothing focused yet
  Click(200, 140);
  ASSERT_TRUE(field->focused());
  EXPECT_EQ(engine::sdl::InputRouter::FocusedField(), field);
  Typed("Ann");
  // A plain e followed by a two-byte é. Backspace must remove the whole character, not one byte:
  // "Anneé" becomes "Anne", Left puts the caret before the e, and the i makes "Annie".
  Typed("e\xC3\xA9");
  Key(SDLK_BACKSPACE);
  Key(SDLK_LEFT);
  Typed("i");
  EXPECT_EQ(field->text(), "Annie");
  Key(SDLK_RETURN);
  EXPECT_FALSE(field->focused());
  EXPECT_EQ(ended, "Annie");
}

TEST_F(InputRouterTest, ClickingElsewhereEndsTheEdit) {
  engine::InputField* field = nullptr;
  LoadScene([&](GameObject& root) { field = &Place(root, "Name", 100, 100, 600, 80).AddComponent<engine::InputField>(); });
  Click(200, 140);
  ASSERT_TRUE(field->focused());
  Click(1500, 900);
  EXPECT_FALSE(field->focused());
}

TEST_F(InputRouterTest, AnOpenDropdownTakesTheChoiceOfARow) {
  engine::Dropdown* dropdown = nullptr;
  int chosen = -1;
  LoadScene([&](GameObject& root) {
    dropdown = &Place(root, "Language", 100, 100, 400, 60).AddComponent<engine::Dropdown>();
    dropdown->options = {"English", "Español", "Français"};
    dropdown->AddListener([&](int v) { chosen = v; });
    AddButton(root, "Under", 100, 200);  // lies beneath the open list's third row
  });
  Click(200, 130);
  ASSERT_TRUE(dropdown->expanded);
  // The caption ends at y 160 and rows are 60 high, so y 250 falls in the second row, 220 to 280,
  // which is index 1. The point is also inside the button Under, y 200 to 300, so the empty taps
  // show that the open list takes the click.
  Click(200, 160 + 60 + 30);  // second row below the caption
  EXPECT_EQ(chosen, 1);
  EXPECT_FALSE(dropdown->expanded);
  EXPECT_TRUE(taps.empty());
}

TEST_F(InputRouterTest, EscapeIsTheBackKeyOfTheNextFrame) {
  class Watch : public engine::BehaviourOf<Watch> {
   public:
    // Keeps a true once seen, since the key is down for a single frame and the test looks
    // afterwards.
    void Update() override { seen = seen || engine::Input::GetBackKeyDown(); }
    bool seen = false;
  };
  Watch* watch = nullptr;
  LoadScene([&](GameObject& root) { watch = &root.AddComponent<Watch>(); });
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(watch->seen);
  engine::Engine::Get().Frame(1.0 / 60);
  EXPECT_TRUE(watch->seen);
}
