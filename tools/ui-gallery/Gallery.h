#pragma once

namespace engine {
class Canvas;
}

namespace Tools {

// Builds a canvas with one of every interface widget kind on the current engine and returns it.
engine::Canvas* BuildGallery();

}  // namespace Tools
