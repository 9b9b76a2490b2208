#include "engine/core/Input.h"

#include "engine/core/Engine.h"
#include "engine/core/EngineState.h"

namespace engine {

namespace {
EngineState& S() { return Engine::Get().State(); }
size_t Index(Key key) { return static_cast<size_t>(key); }
bool Valid(Key key) { return static_cast<int32_t>(key) >= 0 && key < Key::Count; }
using Kind = EngineState::InputEvent::Kind;
}  // namespace

bool Input::GetPointerDown() { return S().pointerDown; }
bool Input::GetPointerUp() { return S().pointerUp; }
bool Input::GetPointer() { return S().pointerHeld; }
Vector2 Input::PointerPosition() { return S().pointerPosition; }

bool Input::GetKeyDown(Key key) { return Valid(key) && S().keysDown[Index(key)]; }
bool Input::GetKeyUp(Key key) { return Valid(key) && S().keysUp[Index(key)]; }
bool Input::GetKey(Key key) { return Valid(key) && S().keysHeld[Index(key)]; }

void Input::FeedPointerDown(Vector2 p) { S().pendingInput.push_back({Kind::PointerDown, p}); }
void Input::FeedPointerUp(Vector2 p) { S().pendingInput.push_back({Kind::PointerUp, p}); }
void Input::FeedPointerMove(Vector2 p) { S().pendingInput.push_back({Kind::PointerMove, p}); }

void Input::FeedKeyDown(Key key) {
    if (Valid(key)) S().pendingInput.push_back({Kind::KeyDown, {}, key});
}

void Input::FeedKeyUp(Key key) {
    if (Valid(key)) S().pendingInput.push_back({Kind::KeyUp, {}, key});
}

}  // namespace engine
