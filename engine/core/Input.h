#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

// Keys the game can test.
enum class Key : int32_t {
    Space, Escape, Return, Tab, Backspace, Up, Down, Left, Right,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Count
};

// Pointer and key state of the current engine for this frame. The host (or a test) feeds
// events between frames; they take effect at the start of the next frame. Pointer positions
// are logical screen pixels with the origin at the lower left and y up.
class Input {
public:
    static bool GetPointerDown();   // pressed this frame
    static bool GetPointerUp();     // released this frame
    static bool GetPointer();       // held
    static Vector2 PointerPosition();

    static bool GetKeyDown(Key key);
    static bool GetKeyUp(Key key);
    static bool GetKey(Key key);

    static void FeedPointerDown(Vector2 screenPoint);
    static void FeedPointerUp(Vector2 screenPoint);
    static void FeedPointerMove(Vector2 screenPoint);
    static void FeedKeyDown(Key key);
    static void FeedKeyUp(Key key);
};

}  // namespace engine
