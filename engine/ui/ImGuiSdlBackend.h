#pragma once

#include <SDL.h>

struct ImDrawData;

namespace engine {

// Our drawing of the debug overlay's triangle lists with an SDL renderer: the font atlas as a
// texture of that renderer, and each command's triangles under its clip rectangle.
class ImGuiSdlBackend {
public:
    ImGuiSdlBackend() = default;
    ~ImGuiSdlBackend();
    ImGuiSdlBackend(const ImGuiSdlBackend&) = delete;
    ImGuiSdlBackend& operator=(const ImGuiSdlBackend&) = delete;

    // Makes the font atlas and its texture for the renderer, before the first frame is built.
    void Prepare(SDL_Renderer* renderer);
    // Draws the frame's lists.
    void Render(SDL_Renderer* renderer, ImDrawData* data);
    // Frees the font texture while its renderer is still alive.
    void ReleaseTexture();
    // Forgets the texture of a renderer that is gone (SDL freed it with the renderer).
    void ForgetTexture();
    SDL_Renderer* TextureOwner() const { return owner_; }

private:
    void MakeFontTexture(SDL_Renderer* renderer);

    SDL_Renderer* owner_ = nullptr;
    SDL_Texture* font_ = nullptr;
};

}  // namespace engine
