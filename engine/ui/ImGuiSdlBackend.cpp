/*
 * Draws ImGui's output through SDL's raw geometry call. Prepare ties one font texture to one
 * renderer and makes a new one when the renderer changes; Render then walks the command lists and
 * sets a clip rectangle for each draw. The texture functions work on the font atlas of the current
 * ImGui context, so the caller selects that first.
 */
#include "engine/ui/ImGuiSdlBackend.h"

#include <cstddef>

#include <imgui.h>

namespace engine {

// Frees no texture; the owner calls ReleaseTexture or ForgetTexture first, depending on whether
// the renderer still lives.
ImGuiSdlBackend::~ImGuiSdlBackend() = default;

void ImGuiSdlBackend::ReleaseTexture() {
    if (font_) SDL_DestroyTexture(font_);
    ForgetTexture();
}

void ImGuiSdlBackend::ForgetTexture() {
    font_ = nullptr;
    owner_ = nullptr;
    // Clears the atlas's id as well, so that no later draw command carries the old texture.
    if (ImGui::GetCurrentContext()) ImGui::GetIO().Fonts->SetTexID(nullptr);
}

void ImGuiSdlBackend::MakeFontTexture(SDL_Renderer* renderer) {
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    font_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
    // owner_ is still null here, so the next Prepare tries again.
    if (!font_) return;
    // The pitch is bytes per row, at four bytes a pixel.
    SDL_UpdateTexture(font_, nullptr, pixels, width * 4);
    SDL_SetTextureBlendMode(font_, SDL_BLENDMODE_BLEND);
    owner_ = renderer;
    io.Fonts->SetTexID(static_cast<ImTextureID>(font_));
}

void ImGuiSdlBackend::Prepare(SDL_Renderer* renderer) {
    if (owner_ == renderer) return;
    // A texture of another renderer went with that renderer.
    font_ = nullptr;
    owner_ = nullptr;
    MakeFontTexture(renderer);
}

void ImGuiSdlBackend::Render(SDL_Renderer* renderer, ImDrawData* data) {
    if (!data || data->CmdListsCount == 0) return;
    // Does nothing when the texture already belongs to this renderer.
    Prepare(renderer);
    SDL_Rect oldClip;
    SDL_RenderGetClipRect(renderer, &oldClip);
    bool hadClip = SDL_RenderIsClipEnabled(renderer);
    ImVec2 origin = data->DisplayPos;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        const ImDrawVert* vertices = list->VtxBuffer.Data;
        const ImDrawIdx* indices = list->IdxBuffer.Data;
        for (int c = 0; c < list->CmdBuffer.Size; ++c) {
            const ImDrawCmd& cmd = list->CmdBuffer[c];
            if (cmd.UserCallback) {
                // The reset request is a marker value and not a real function, so it must not be
                // called.
                if (cmd.UserCallback != ImDrawCallback_ResetRenderState) cmd.UserCallback(list, &cmd);
                continue;
            }
            // ClipRect holds two corners, SDL wants a size: corners (10, 20) and (110, 70) with
            // origin 0 give x 10, y 20, width 100, height 50.
            SDL_Rect clip{static_cast<int>(cmd.ClipRect.x - origin.x), static_cast<int>(cmd.ClipRect.y - origin.y),
                          static_cast<int>(cmd.ClipRect.z - cmd.ClipRect.x),
                          static_cast<int>(cmd.ClipRect.w - cmd.ClipRect.y)};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(renderer, &clip);
            // Indices count from VtxOffset, so the vertex count passed below shrinks by the same
            // amount.
            const ImDrawVert* v = vertices + cmd.VtxOffset;
            // ImGui's packed colour is R, G, B, A in memory, as SDL_Color.
            SDL_RenderGeometryRaw(renderer, static_cast<SDL_Texture*>(cmd.GetTexID()),
                                  reinterpret_cast<const float*>(reinterpret_cast<const char*>(v) + offsetof(ImDrawVert, pos)),
                                  sizeof(ImDrawVert),
                                  reinterpret_cast<const SDL_Color*>(reinterpret_cast<const char*>(v) + offsetof(ImDrawVert, col)),
                                  sizeof(ImDrawVert),
                                  reinterpret_cast<const float*>(reinterpret_cast<const char*>(v) + offsetof(ImDrawVert, uv)),
                                  sizeof(ImDrawVert), list->VtxBuffer.Size - static_cast<int>(cmd.VtxOffset),
                                  indices + cmd.IdxOffset, static_cast<int>(cmd.ElemCount), sizeof(ImDrawIdx));
        }
    }
    // A null rectangle turns clipping off, as it was before.
    SDL_RenderSetClipRect(renderer, hadClip ? &oldClip : nullptr);
}

}  // namespace engine
