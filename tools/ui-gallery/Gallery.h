#pragma once

namespace engine {
class Canvas;
}

namespace Tools {

// Builds a canvas with one of every interface widget kind on the current engine and returns it.
engine::Canvas* BuildGallery();
// The second page: the game's small card and stat widgets and the mesh hook.
engine::Canvas* BuildCardsGallery();

}  // namespace Tools
