#include "engine/core/Input.h"

#include "engine/core/EngineAccess.h"
#include "engine/core/InputLatch.h"

namespace engine {

namespace {
InputLatch& L() { return detail::EngineAccess::InputOf(Engine::Get()); }
bool Valid(Key key) { return static_cast<int32_t>(key) >= 0 && key < Key::Count; }
using Kind = InputLatch::Kind;
}  // namespace

bool Input::GetPointerDown() { return L().PointerDown(); }
bool Input::GetPointerUp() { return L().PointerUp(); }
bool Input::GetPointer() { return L().PointerHeld(); }
Vector2 Input::PointerPosition() { return L().PointerPosition(); }

bool Input::GetKeyDown(Key key) { return Valid(key) && L().KeyDown(key); }
bool Input::GetKeyUp(Key key) { return Valid(key) && L().KeyUp(key); }
bool Input::GetKey(Key key) { return Valid(key) && L().KeyHeld(key); }

void Input::FeedPointerDown(Vector2 p) { L().Feed(Kind::PointerDown, p); }
void Input::FeedPointerUp(Vector2 p) { L().Feed(Kind::PointerUp, p); }
void Input::FeedPointerMove(Vector2 p) { L().Feed(Kind::PointerMove, p); }

void Input::FeedKeyDown(Key key) {
    if (Valid(key)) L().Feed(Kind::KeyDown, {}, key);
}

void Input::FeedKeyUp(Key key) {
    if (Valid(key)) L().Feed(Kind::KeyUp, {}, key);
}

}  // namespace engine
